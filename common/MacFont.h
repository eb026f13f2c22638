#pragma once
// Fonts the windows share: the Mac font names the forms use, and
// their sizes in points (the program runs at 72 dpi, so a point is a pixel).
#include <QFont>
#include <QWidget>

/// Lets the Mac font names find a metrically close face here (once).
inline void addMacFontSubstitutes()
{
    static const bool done = [] {
        const QStringList faces = {QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
                                   QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
        QFont::insertSubstitutions(QStringLiteral("Helvetica Neue"), faces);
        QFont::insertSubstitutions(QStringLiteral("Helvetica neue"), faces);
        // The system's own name of the same face, used by some rich texts.
        QFont::insertSubstitutions(QStringLiteral(".Helvetica Neue"), faces);
        return true;
    }();
    (void)done;
}

/// A font of `size` points, as the forms give them (points of a 72-dpi screen).
inline QFont macFont(const QString &family, int size)
{
    return QFont(family, size);
}
