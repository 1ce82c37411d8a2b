/*
 * Keeps an INI file as a vector of lines decoded to UTF-8, so that every lookup and edit works on
 * lines and bytes() encodes them again. The constructor decodes UTF-16LE after the mark, or takes
 * other bytes as they are, and splits them into lines. sectionLine and sectionEnd bound a section,
 * and read, write and removeSection search only between those bounds. load reads a regular file
 * whole into a File, and save hands its bytes to the desktop file writer.
 */
#include "platform/ini/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/desktop/files.h"
#include "platform/text/utf8.h"

namespace ini {

namespace {

constexpr std::string_view bom = "\xFF\xFE";

// Only ASCII letters fold, so UTF-8 bytes above 0x7F must match exactly.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // find_last_not_of cannot fail here, since first found a non-blank. Example: "  ab " gives
    // first 2 and last 3, so substr(2, 2) is "ab".
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The section name of a header line "[name]", or nothing.
std::optional<std::string_view> headerName(std::string_view line) {
    const std::string_view t = trimmed(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return std::nullopt;
    // Blanks inside the brackets are trimmed too, so "[ Main ]" names Main.
    return trimmed(t.substr(1, t.size() - 2));
}

std::string fromUtf16(std::string_view bytes) {
    std::string out;
    const auto byte = [&](std::size_t at) { return static_cast<char32_t>(static_cast<unsigned char>(bytes[at])); };
    // Each pair of bytes is one unit, low byte first. The loop stops when fewer than two bytes
    // remain, so an odd last byte adds nothing.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t unit = byte(i) | byte(i + 1) << 8;
        // A high unit joins the next one only when that one is a low unit. Example: D83D then DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = byte(i + 2) | byte(i + 3) << 8;
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        utf8::append(out, unit);
    }
    return out;
}

void appendUnit(std::string& out, char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

std::string toUtf16(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? lead : n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
        // The bound on i + k keeps a sequence cut short at the end of the text from reading past
        // it.
        for (std::size_t k = 1; k < n && i + k < text.size(); ++k) c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += n;
        // The reverse of fromUtf16: 0x1F600 is written as D83D followed by DE00.
        if (c >= 0x10000) {
            appendUnit(out, 0xD800 + ((c - 0x10000) >> 10));
            appendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            appendUnit(out, c);
        }
    }
    return out;
}

}  // namespace

File::File(std::string_view bytes) {
    std::string text;
    // Empty bytes take the UTF-16 path as well, so a file that did not exist is written back with
    // the mark.
    if (bytes.empty() || bytes.starts_with(bom)) {
        text = fromUtf16(bytes.substr(std::min(bytes.size(), bom.size())));
    } else {
        utf16_ = false;
        text = bytes;
    }
    std::size_t start = 0;
    // A last line without LF still counts, and a text ending in LF adds no empty line after it.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Both CR LF and a lone LF end a line. The CR is dropped because bytes() puts one CR LF
        // back after every line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        start = end + 1;
    }
}

// The first matching header wins, so read, write and removeSection never reach a later section of
// the same name.
std::size_t File::sectionLine(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (const auto name = headerName(lines_[i]); name && sameName(*name, section)) return i;
    return lines_.size();
}

std::size_t File::sectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines_.size() && !headerName(lines_[i])) ++i;
    return i;
}

bool File::hasSection(std::string_view section) const { return sectionLine(section) < lines_.size(); }

std::optional<std::string> File::read(std::string_view section, std::string_view key) const {
    const std::size_t header = sectionLine(section);
    if (header == lines_.size()) return std::nullopt;
    for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i) {
        const std::string& line = lines_[i];
        const auto eq = line.find('=');
        // The key is matched trimmed and without regard to case, and the first match wins. The
        // value comes back untrimmed, from just after the first "=".
        if (eq != std::string::npos && sameName(trimmed(std::string_view(line).substr(0, eq)), key))
            return line.substr(eq + 1);
    }
    return std::nullopt;
}

void File::write(std::string_view section, std::string_view key, std::string_view value) {
    // The entry takes the caller's spelling of the key, and any blanks around "=" in a replaced
    // line are lost.
    const std::string entry = std::string(key) + "=" + std::string(value);
    std::size_t header = sectionLine(section);
    if (header == lines_.size()) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(entry);
        return;
    }
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const auto eq = lines_[i].find('=');
        if (eq != std::string::npos && sameName(trimmed(std::string_view(lines_[i]).substr(0, eq)), key)) {
            lines_[i] = entry;
            return;
        }
    }
    // After the section's last entry, before any blank lines that close it.
    std::size_t at = end;
    while (at > header + 1 && trimmed(lines_[at - 1]).empty()) --at;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

void File::removeSection(std::string_view section) {
    const std::size_t header = sectionLine(section);
    if (header == lines_.size()) return;
    // Removes the header and every line up to the next header, blank lines included.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(sectionEnd(header)));
}

std::string File::bytes() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\r\n";
    return utf16_ ? std::string(bom) + toUtf16(text) : text;
}

namespace {

// What the user is told of a file that cannot be read: the system's error number.
outcome::Failure openFailure(std::string_view unopened, int error) {
    char number[16];
    // %2d pads to two places, so error 2 gives " 2"; wider numbers take more places.
    std::snprintf(number, sizeof number, "%2d", error);
    return outcome::Failure(std::string(unopened) + number);
}

}  // namespace

outcome::Result<std::optional<File>> load(const std::string& path, std::string_view unopened) {
    struct stat entry {};
    if (::stat(path.c_str(), &entry) != 0) {
        // A missing file, or a path through something that is not a folder, is no error: load
        // returns an empty optional.
        if (errno == ENOENT || errno == ENOTDIR) return std::optional<File>();
        return openFailure(unopened, errno);
    }
    // Only a regular file is read: a folder or a device of that name is an
    // error, and a pipe is never opened, so nothing waits for a writer.
    if (!S_ISREG(entry.st_mode)) return openFailure(unopened, S_ISDIR(entry.st_mode) ? EISDIR : EINVAL);
    // O_NONBLOCK keeps open from waiting if a pipe has taken the name since stat.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return openFailure(unopened, errno);
    int error = 0;
    std::string bytes;
    // The type is checked again on the descriptor, because the name can change between stat and
    // open.
    if (::fstat(fd, &entry) != 0 || !S_ISREG(entry.st_mode)) {
        error = EINVAL;
    } else {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                bytes.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                error = errno;
                break;
            }
        }
    }
    ::close(fd);
    if (error != 0) return openFailure(unopened, error);
    return std::optional<File>(File(bytes));
}

desktop::Written save(const File& file, const std::string& path) { return desktop::writeFile(path, file.bytes()); }

}  // namespace ini
