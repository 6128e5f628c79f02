#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/windows1252.h"

namespace quillbrook {
namespace {

std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string errnoText(int err) { return std::strerror(err); }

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
    if (!encodeWindows1252(text, &failure)) {
        if (failure.character.empty()) return "it is not valid text";
        return "it holds the character \"" + failure.character + "\", which the file cannot store";
    }
    return std::nullopt;
}

std::optional<std::string> readWholeFile(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "No file name was given";
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errnoText(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = errnoText(EISDIR);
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
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return std::string("No file name was given");
    if (path.back() == '/') return errnoText(EISDIR);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return errnoText(EISDIR);

    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return errnoText(errno);
    // mkstemp creates 0600; give the new file the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);

    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return errnoText(err);
        }
        written += static_cast<std::size_t>(put);
    }
    const bool synced = ::fsync(fd) == 0;
    int err = synced ? 0 : errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return errnoText(err);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return errnoText(err);
    }
    return std::nullopt;
}

}  // namespace quillbrook
