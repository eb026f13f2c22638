#pragma once
// Application names that collide with standard folders and with other
// applications' data, for the tests of both uninstallers. Paths are spelled
// as on the Mac, "~" standing for the user's home.
#include <QByteArray>
#include <QStringList>
#include <QVector>

namespace hostileapps {

struct Case {
    const char *name;      ///< the bundle name
    QStringList never;     ///< never offered
    QStringList offered;   ///< offered, and gone after Uninstall
};

inline QVector<Case> cases()
{
    return {
        {"Library.app", {"~/Library"}, {"~/Library/Preferences/com.example.Library.plist"}},
        {"Desktop.app", {"~/Desktop"}, {}},
        {"Applications.app", {"/Applications"}, {}},
        {"Preferences.app", {"~/Library/Preferences"}, {}},
        {"Caches.app", {"~/Library/Caches"}, {}},
        {"Trash.app", {"~/.Trash"}, {}},
        {"Mail.app", {"~/Library/Mail"}, {}},
        {"Safari.app", {"~/Library/Safari"}, {}},
        {"Keychains.app", {"~/Library/Keychains"}, {}},
        // Holds the data of the installed Google Chrome, whose short name is Chrome.
        {"Google.app", {"~/Library/Application Support/Google", "~/Library/Caches/Google"}, {}},
        {"Chrome.app", {"~/Library/Application Support/Google/Chrome", "~/Library/Caches/Google/Chrome"}, {}},
        {"es.app", {"~/Library/Preferences", "~/Library/Messages"}, {}},
        {"Co.app", {"~/Library/Containers"}, {}},
        {"ge.app", {"~/Library/Messages"}, {}},
        {"Bar.app", {"~/Library/Preferences/Barn.plist"},
         {"~/Library/Preferences/com.foo.Bar.plist", "~/Library/Preferences/Bar Preferences.plist"}},
    };
}

/// Files that must all outlive every case: the contents of the folders above.
inline QStringList keepers()
{
    return {"~/Library/Preferences/keep.plist",
            "~/Library/Caches/keep",
            "~/Library/Mail/V10/keep",
            "~/Library/Safari/History.db",
            "~/Library/Keychains/login.keychain-db",
            "~/Library/Containers/com.other.Tool/keep",
            "~/Library/Messages/chat.db",
            "~/Library/Application Support/Google/Chrome/Default/Preferences",
            "~/Library/Caches/Google/Chrome/cache",
            "~/Library/Preferences/Barn.plist",
            "~/Desktop/keep.txt",
            "~/.Trash/keep.txt",
            "/Applications/Google Chrome.app/Contents/MacOS/Google Chrome"};
}

/// Info.plist of the installed Google Chrome.
inline const char *chromeBundle() { return "/Applications/Google Chrome.app"; }
inline QByteArray chromeInfoPlist()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>"
           "<key>CFBundleIdentifier</key><string>com.google.Chrome</string>"
           "<key>CFBundleName</key><string>Chrome</string>"
           "</dict></plist>\n";
}

} // namespace hostileapps
