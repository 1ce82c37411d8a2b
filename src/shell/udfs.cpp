/*
 * Stateless helpers that work only on their arguments, the file system or the desktop. Trimming
 * underlies most of the text helpers: trimmed and trimmedName build on trimmedView, and DODAJ0 and
 * the combo filler trim first. OTVORIFAJL checks a file's name with VALIDFAJLNAME before handing
 * it to openOnDesktop.
 */
#include "shell/udfs.h"

#include <filesystem>
#include <system_error>

#include "platform/desktop/desktop.h"
#include "platform/text/utf8.h"
#include "platform/ui/ui.h"
#include "shell/vocabulary.h"

namespace shell {

namespace {
bool leadingSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

// Leading blanks, tabs and line ends go, but only ' ' is taken from the end: "\t12\t" gives
// "12\t".
std::string_view trimmedView(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && leadingSpace(text[begin])) ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    return text.substr(begin, end - begin);
}

std::string trimmed(std::string_view text) { return std::string(trimmedView(text)); }

// Removes the trailing tabs and line ends that trimmedView leaves.
std::string_view trimmedName(std::string_view text) {
    std::string_view name = trimmedView(text);
    while (!name.empty() && leadingSpace(name.back())) name.remove_suffix(1);
    return name;
}

bool isBlank(std::string_view text) {
    for (char c : text)
        if (!leadingSpace(c)) return false;
    return true;
}

std::string DODAJ0(std::string_view text, int width) {
    std::string t = trimmed(text);
    // With width 4, " 7 " trims to "7" and becomes "0007"; a width of zero or less adds nothing.
    if (static_cast<int>(t.size()) < width) t.insert(0, static_cast<std::size_t>(width) - t.size(), '0');
    return t;
}

bool VALIDENMESEC(std::string_view month) {
    // The month is read at bytes 5 and 6 ("2024.07" gives "07"). A text of five bytes or fewer
    // gives an empty part, which sorts below "01" and fails.
    const std::string m = trimmed(month.size() > 5 ? month.substr(5, 2) : std::string_view());
    return m >= "01" && m <= "12";
}

std::string MESODDAT(std::string_view yyyymmdd) {
    if (yyyymmdd.size() != 8) return "  .    ";
    // Bytes 4 and 5 are the month and bytes 0 to 3 the year: "20240715" gives "07.2024".
    return std::string(yyyymmdd.substr(4, 2)) + "." + std::string(yyyymmdd.substr(0, 4));
}

std::string MESUGOD(std::string_view month) {
    const auto part = [&](std::size_t from, std::size_t n) {
        return from < month.size() ? std::string(month.substr(from, n)) : std::string();
    };
    // Missing parts become empty instead of throwing: "07.2024" gives "2024.07", and a lone "07"
    // gives ".07".
    return part(3, 4) + "." + part(0, 2);
}

std::string CHKINTTOCH(long long n) { return n == 1 ? "v" : n == 0 ? " " : ""; }
bool CHKINTTOBOOL(long long n) { return n == 1; }
bool CHKCHTOBOOL(std::string_view tick) { return tick == "v"; }
int CHKBOOLTOINT(bool flag) { return flag ? 1 : 0; }
std::optional<bool> INTTOBOOL(long long n) {
    if (n == 1) return true;
    if (n == 0) return false;
    return std::nullopt;
}

void STATUSBARB(const std::string& window) { ui::Win(window).statusBar({vocab::CSTATUSITEM}); }

bool IMAFOLDER(std::string_view path) {
    std::error_code error;
    const std::filesystem::directory_iterator entries(std::filesystem::path(path), error);
    // The error_code overload reports a missing path or a plain file through `error` instead of
    // throwing. An empty folder gives an iterator equal to the end one, so the result is false.
    return !error && entries != std::filesystem::directory_iterator();
}

std::string FOLDERSOSLASH(std::string_view path) {
    std::string p(path);
    if (p.empty() || (p.back() != '/' && p.back() != '\\'))
        p += static_cast<char>(std::filesystem::path::preferred_separator);
    return p;
}

int NAPUNINIZIZAKOMBO(std::vector<std::string>& items, const ui::TextTable& rows, std::string_view id, bool first) {
    items.clear();
    int position = 1;
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        std::string item = trimmed(rows.cell(r, 1));
        // The third part is tested for blankness untrimmed but appended trimmed: "A" and " B "
        // give "A-B".
        if (!isBlank(rows.cell(r, 2))) item += "-" + trimmed(rows.cell(r, 2));
        items.push_back(std::move(item));
        // The loop does not stop at a match, so a later row with the same ID takes the position.
        // IDs are compared untrimmed.
        if (!first && rows.cell(r, 0) == id) position = static_cast<int>(r) + 1;
    }
    return position;
}

std::string comboId(const ui::TextTable& rows, int position) {
    if (position < 1 || static_cast<std::size_t>(position) > rows.rows()) return {};
    // Positions are 1-based, like NAPUNINIZIZAKOMBO's, so position 1 is row 0.
    return rows.at(static_cast<std::size_t>(position) - 1, 0);
}

namespace {
// The text of a stored number among texts numbered from 1, and back.
std::string optionText(long long n, std::initializer_list<const std::string*> texts) {
    if (n < 1 || n > static_cast<long long>(texts.size())) return {};
    return *texts.begin()[n - 1];
}
int optionNumber(std::string_view text, std::initializer_list<const std::string*> texts) {
    int n = 0;
    for (const std::string* t : texts) {
        ++n;
        // The comparison is exact, with no trimming, and the first equal text wins.
        if (*t == text) return n;
    }
    return 0;
}
}  // namespace

std::string INTTOCHVII(long long n) { return optionText(n, {&COPTVLEZEN, &COPTIZLEZEN, &COPTINTEREN}); }
int CHTOINTVII(std::string_view text) { return optionNumber(text, {&COPTVLEZEN, &COPTIZLEZEN, &COPTINTEREN}); }
std::string INTTOROKOTSEPRESMETUVAOD(long long n) { return optionText(n, {&COPTODKREIRANJE, &COPTODZAKLUCUVANJE}); }
int ROKOTSEPRESMETUVAODTOINT(std::string_view text) {
    return optionNumber(text, {&COPTODKREIRANJE, &COPTODZAKLUCUVANJE});
}
std::string INTTONACINNACUVANJE(long long n) {
    return optionText(n, {&COPTIZDVOJUVA, &COPTDELIMICNO, &COPTTRAEN});
}
int NACINNACUVANJETOINT(std::string_view text) {
    return optionNumber(text, {&COPTIZDVOJUVA, &COPTDELIMICNO, &COPTTRAEN});
}

outcome::Failure VALIDFAJLNAME(std::string_view name) {
    constexpr std::string_view forbidden = "/\\:*\"<>|";  // the blank lies below 33
    for (std::string_view c : utf8::chars(name)) {
        // Every character of more than one byte lies above 122.
        const auto code = static_cast<unsigned char>(c[0]);
        // The limits refuse the blank (32), control bytes, and "{", "|", "}", "~" and DEL above
        // 122. For "a b" the check stops at the blank.
        if (c.size() > 1 || code < 33 || code > 122 || forbidden.find(c[0]) != std::string_view::npos)
            return outcome::Failure(vocab::CPORNEISPRAVNOIMENAFAJL + " " + std::string(c));
    }
    return {};
}

void OTVORIFAJL(const std::string& file) {
    std::error_code error;
    // Existence is checked first, so a missing file is told as missing even when its name would
    // also be refused.
    if (!std::filesystem::is_regular_file(file, error)) {
        ui::msgInfo(vocab::CPORNEPOSTOIFAJLFAJL, vocab::CPORGRESKA);
        return;
    }
    // Only the file's own name is checked, so separators and a drive colon in its folder part do
    // not refuse it.
    if (const outcome::Failure refused = VALIDFAJLNAME(std::filesystem::path(file).filename().string());
        refused.failed()) {
        ui::msgInfo(refused.message(), vocab::CPORGRESKA);
        return;
    }
    openOnDesktop(file);
}

void openOnDesktop(const std::string& target) {
    if (!desktop::open(target)) ui::msgInfo(vocab::CPORNEMOZEDASEOTVORI + target, vocab::CPORGRESKA);
}

// A negative n gives an empty mask instead of an enormous size_t count; n = 3 gives "999".
std::string KREIRAJMASKA(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), '9'); }

void POSTAVILOKCODEPAGE() {}

}  // namespace shell
