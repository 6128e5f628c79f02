#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "common/windows1252.h"

namespace quillbrook {
namespace {

std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string errnoText(int err) { return std::strerror(err); }

// As many links in a row as the system itself follows.
constexpr int kMostLinkHops = 40;

std::string tooLargeText(std::size_t maxBytes, std::string_view tooLarge = {}) {
    if (!tooLarge.empty()) return std::string(tooLarge);
    return "Is larger than any file of its kind (more than " + std::to_string(maxBytes) + " bytes)";
}

// Why st is not a file to read or replace, or nothing when it is.
std::optional<std::string> unreadableKind(const struct stat& st, std::size_t maxBytes,
                                          std::string_view tooLarge = {}) {
    if (S_ISREG(st.st_mode)) {
        if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
            return tooLargeText(maxBytes, tooLarge);
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) return errnoText(EISDIR);
    if (S_ISFIFO(st.st_mode)) return std::string("Is a named pipe, not a file");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return std::string("Is a device, not a file");
    if (S_ISSOCK(st.st_mode)) return std::string("Is a socket, not a file");
    return std::string("Is not a regular file");
}

// Where a failure concerns a link's target, says so.
std::string linkNote(const std::string& path, const std::string& target) {
    return target == path ? std::string() : " (the link points to \"" + target + "\")";
}

}  // namespace

std::vector<FileItem> splitFileItems(std::string_view content) {
    std::vector<FileItem> items;
    std::size_t i = 0;
    const std::size_t n = content.size();
    while (i < n) {
        // Skip leading spaces of the item, but not line ends.
        std::size_t start = i;
        while (i < n && (content[i] == ' ' || content[i] == '\t')) ++i;
        FileItem item;
        if (i < n && content[i] == '"') {
            const std::size_t close = content.find('"', i + 1);
            if (close == std::string_view::npos) {
                item.text = std::string(content.substr(i + 1));
                i = n;
            } else {
                item.text = std::string(content.substr(i + 1, close - i - 1));
                i = close + 1;
            }
            item.quoted = true;
            while (i < n && content[i] != ',' && content[i] != '\n' && content[i] != '\r') ++i;
        } else {
            i = start;
            while (i < n && content[i] != ',' && content[i] != '\n' && content[i] != '\r') ++i;
            item.text = std::string(trimSpaces(content.substr(start, i - start)));
        }
        items.push_back(std::move(item));
        if (i >= n) break;
        if (content[i] == ',') {
            ++i;
            // A comma at the very end of a line leaves one empty item behind it.
            if (i >= n || content[i] == '\r' || content[i] == '\n') items.push_back(FileItem{});
        }
        if (i < n && content[i] == '\r') ++i;
        if (i < n && content[i] == '\n') ++i;
    }
    return items;
}

void appendQuotedLine(std::string& out, std::string_view text) {
    out += '"';
    out += text;
    out += "\"\r\n";
}

std::optional<std::string> unstorableReason(std::string_view text) {
    if (text.find('"') != std::string_view::npos) return "it holds a double quote";
    if (text.find_first_of("\r\n") != std::string_view::npos) return "it holds a line break";
    Windows1252Failure failure{};
    const std::optional<std::string> encoded = encodeWindows1252(text, &failure);
    if (!encoded) {
        if (failure.character.empty()) return "it is not valid text";
        return "it holds the character \"" + failure.character + "\", which the file cannot store";
    }
    // One byte a character in the file.
    if (encoded->size() > kLongestFieldText) {
        return "it is longer than " + std::to_string(kLongestFieldText) + " characters";
    }
    return std::nullopt;
}

std::optional<std::string> readWholeFile(const std::string& path, std::string& error,
                                         std::size_t maxBytes, std::string_view tooLarge) {
    if (path.empty()) {
        error = "No file name was given";
        return std::nullopt;
    }
    // Looked at before opening: opening some devices already does something.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = errnoText(errno);
        return std::nullopt;
    }
    if (auto why = unreadableKind(st, maxBytes, tooLarge)) {
        error = *why;
        return std::nullopt;
    }
    // Non-blocking, so a pipe swapped in since the look above cannot hold the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = errnoText(errno);
        return std::nullopt;
    }
    std::optional<std::string> refused;
    if (::fstat(fd, &st) != 0) {
        refused = errnoText(errno);
    } else {
        refused = unreadableKind(st, maxBytes, tooLarge);
    }
    if (refused) {
        error = *refused;
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            error = errnoText(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read stops at the same bound.
        if (bytes.size() > maxBytes) {
            error = tooLargeText(maxBytes, tooLarge);
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return std::string("No file name was given");
    if (path.back() == '/') return errnoText(EISDIR);

    // A link is followed to the file it names, so the link itself stays as it is.
    std::string target = path;
    struct stat st {};
    bool exists = false;
    for (int hops = 0;; ++hops) {
        if (::lstat(target.c_str(), &st) != 0) {
            const int err = errno;
            if (hops == 0) break;  // a new file; creating it says what is wrong, if anything
            if (err == ENOENT) {
                return "Is a link to \"" + target + "\", which does not exist";
            }
            return errnoText(err) + linkNote(path, target);
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            break;
        }
        if (hops == kMostLinkHops) return errnoText(ELOOP);
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0) return errnoText(errno) + linkNote(path, target);
        link.resize(static_cast<std::size_t>(length));
        const std::size_t slash = target.rfind('/');
        target = (!link.empty() && link.front() == '/') || slash == std::string::npos
                     ? link
                     : target.substr(0, slash + 1) + link;
    }
    if (exists) {
        if (auto why = unreadableKind(st, std::numeric_limits<std::size_t>::max())) {
            return *why + linkNote(path, target);
        }
    }

    std::string temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return errnoText(errno) + linkNote(path, target);
    const auto discard = [&](int err) -> std::optional<std::string> {
        ::unlink(temp.c_str());
        return errnoText(err) + linkNote(path, target);
    };
    const auto fail = [&](int err) {
        ::close(fd);
        return discard(err);
    };
    // mkstemp creates 0600: give a replacement the old file's owner and bits, a new file the
    // usual ones. The owner goes first, as changing it clears set-id bits.
    if (exists) {
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
            // Only root may give a file away; the bits below are kept all the same.
            [[maybe_unused]] const int given = ::fchown(fd, st.st_uid, st.st_gid);
        }
        if (::fchmod(fd, st.st_mode & 07777) != 0) return fail(errno);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0) return fail(errno);
    }

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        written += static_cast<std::size_t>(put);
    }
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) return discard(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return discard(errno);
    return std::nullopt;
}

}  // namespace quillbrook
