// defaults: macOS reads a preferences domain with "defaults read <path>".
// Here the domain file (<path> or <path>.plist, XML or binary) is printed in
// the old-style text form defaults uses, so the readers parse the same lines.
// A missing file prints an error and fails, as defaults does. The global
// domain answers only AppleLocale.
#include <plist/plist.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Returns false only when the file cannot be opened; an empty file gives true and adds no bytes.
bool readFile(const std::string &path, std::vector<char> &data)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        data.insert(data.end(), buffer, buffer + n);
    std::fclose(f);
    return true;
}

// The empty string is not bare, so it gets printed as a pair of quotes instead of vanishing from
// the output.
bool bare(const std::string &s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// For example en_US stays as it is, while en-US becomes "en-US" because of the hyphen. Inside the
// quotes only the quote and the backslash get a backslash in front.
std::string quoted(const std::string &s)
{
    if (bare(s))
        return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// Appends the node's text to out, calling itself for nested values. The opening bracket continues
// the current line, so indent pads only the entries and the closing bracket: a dictionary inside
// the top one has its key at column 4, its own entries at column 8 and its brace back at column 4.
void print(plist_t node, int indent, std::string &out)
{
    const std::string pad(indent, ' ');
    switch (plist_get_node_type(node)) {
    case PLIST_DICT: {
        out += "{\n";
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        char *key = nullptr;
        plist_t value = nullptr;
        for (;;) {
            // The key is a copy that must be freed here, and a null key marks the end. The value
            // still belongs to the tree and must not be freed.
            plist_dict_next_item(node, it, &key, &value);
            if (!key)
                break;
            out += pad + "    " + quoted(key) + " = ";
            print(value, indent + 4, out);
            out += ";\n";
            std::free(key);
            key = nullptr;
        }
        // The iterator is a plain heap block that libplist leaves to the caller.
        std::free(it);
        out += pad + "}";
        break;
    }
    case PLIST_ARRAY: {
        out += "(\n";
        const uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i) {
            out += pad + "    ";
            print(plist_array_get_item(node, i), indent + 4, out);
            // Commas only separate array elements, so the last one gets none, unlike dictionary
            // entries, which each end in a semicolon.
            out += i + 1 < n ? ",\n" : "\n";
        }
        out += pad + ")";
        break;
    }
    case PLIST_STRING: {
        char *s = nullptr;
        plist_get_string_val(node, &s);
        out += quoted(s ? s : "");
        std::free(s);
        break;
    }
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        out += b ? "1" : "0";
        break;
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        out += std::to_string(v);
        break;
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        // std::to_string writes six decimals, so 0.5 is printed as 0.500000.
        out += std::to_string(v);
        break;
    }
    default:
        // Other types, such as dates and raw data, become an empty quoted string, so the entry
        // around them still has a value.
        out += "\"\"";
        break;
    }
}

/// The global domain's AppleLocale: this machine's locale from its
/// environment ("de_DE.UTF-8" -> "de_DE"); nothing for the C locale.
int readGlobalLocale()
{
    const char *value = nullptr;
    // Same precedence as the C library: LC_ALL beats the category, which beats LANG. A variable
    // set to nothing counts as unset.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *v = std::getenv(name);
        if (v && *v) {
            value = v;
            break;
        }
    }
    std::string locale = value ? value : "";
    // Drops the encoding and any modifier, so de_DE@euro also gives de_DE. With neither mark
    // present, the npos length keeps the whole name.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        std::fprintf(stderr, "The domain/default pair of (kCFPreferencesAnyApplication, AppleLocale) does not exist\n");
        return 1;
    }
    std::printf("%s\n", locale.c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the general read, which would take "-g" for a file path.
    if (argc == 4 && std::string(argv[1]) == "read" && std::string(argv[2]) == "-g"
        && std::string(argv[3]) == "AppleLocale")
        return readGlobalLocale();
    if (argc < 3 || std::string(argv[1]) != "read") {
        std::fprintf(stderr, "defaults: only \"read <domain path>\" is known here\n");
        return 1;
    }
    std::string path = argv[2];
    std::vector<char> data;
    // The exact path wins over the one with .plist added. The second try runs only if the first
    // could not open its file, so data never mixes two files.
    if (!readFile(path, data) && !readFile(path + ".plist", data)) {
        std::fprintf(stderr, "Domain %s does not exist\n", argv[2]);
        return 1;
    }
    plist_t root = nullptr;
    // Binary plists begin with the letters "bplist". The size test comes first so that six bytes
    // are there to compare; anything else goes to the XML parser.
    if (data.size() >= 8 && std::string(data.data(), 6) == "bplist")
        plist_from_bin(data.data(), uint32_t(data.size()), &root);
    else
        plist_from_xml(data.data(), uint32_t(data.size()), &root);
    if (!root) {
        std::fprintf(stderr, "Domain %s does not exist\n", argv[2]);
        return 1;
    }
    plist_t node = root;
    if (argc >= 4) {
        // The item found stays part of root, so only root is freed, and only after printing. A
        // root that is not a dictionary has no keys and ends in the same error as a missing key.
        node = plist_get_node_type(root) == PLIST_DICT ? plist_dict_get_item(root, argv[3]) : nullptr;
        if (!node) {
            std::fprintf(stderr, "The domain/default pair of (%s, %s) does not exist\n", argv[2], argv[3]);
            plist_free(root);
            return 1;
        }
    }
    std::string out;
    print(node, 0, out);
    std::printf("%s\n", out.c_str());
    plist_free(root);
    return 0;
}
