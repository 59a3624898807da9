#pragma once
// A new file that takes its target's place whole: the one road of a file
// written whole or not at all, for the plain C++ programs (the converters) as
// for the program's own writer (WholeFile, File.h, which is built on it).
// POSIX, header only, no Qt.
//
//   win::NewFile f(target);
//   if (!f.open()) ...f.error()...
//   ...write to f.fd()...
//   if (!f.place()) ...f.error()...
//
// open makes the file in the target's folder, without a name where the file
// system allows it (so that a kill leaves nothing), else under a name of its
// own beside the target ("<target>.~<random>"), with the permissions of the
// file it replaces or those a new file gets; it first removes such names
// that a write cut short by a kill left. place syncs the file to the disk
// (unless told otherwise), checks that it holds the bytes written when they
// are given, gives it the target's name in one step (an existing target is
// replaced) and syncs the folder. Until then the target stays as it was; the
// object's end without place leaves nothing. error() is the errno of the
// step that failed (ENOSPC also for a file shorter than the bytes written).

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace win {

namespace newfile {

inline std::string folderOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : target.substr(0, slash);
}

inline std::string nameBeside(const std::string& target) {
    std::uint64_t n = 0;
    if (::getrandom(&n, sizeof n, 0) != static_cast<ssize_t>(sizeof n)) n ^= static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull;
    std::string cifre;
    do {
        cifre.insert(cifre.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[n % 36]);
        n /= 36;
    } while (n);
    return target + ".~" + cifre;
}

// The names "<target>.~<random>" in the target's folder, which only a write
// cut short leaves.
inline void removeLeftovers(const std::string& target) {
    const std::string folder = folderOf(target);
    const std::size_t slash = target.rfind('/');
    const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + ".~";
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() <= prefix.size() || name.size() > prefix.size() + 13 || name.compare(0, prefix.size(), prefix) != 0) continue;
        bool random = true;
        for (std::size_t i = prefix.size(); i < name.size(); ++i)
            random = random && ((name[i] >= '0' && name[i] <= '9') || (name[i] >= 'a' && name[i] <= 'z'));
        if (random) ::unlinkat(::dirfd(d), name.c_str(), 0);
    }
    ::closedir(d);
}

}  // namespace newfile

class NewFile {
public:
    explicit NewFile(std::string target) : target_(std::move(target)) {}
    ~NewFile() { discard(); }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool open() {
        discard();
        error_ = 0;
        struct stat old {};
        replaces_ = ::stat(target_.c_str(), &old) == 0;
        if (replaces_ && S_ISDIR(old.st_mode)) return fail(EISDIR);
        newfile::removeLeftovers(target_);
        static const bool procFd = ::access("/proc/self/fd", X_OK) == 0;
        if (procFd) {
            fd_ = ::open(newfile::folderOf(target_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
            unnamed_ = fd_ >= 0;
        }
        for (int attempt = 0; fd_ < 0 && attempt < 16; ++attempt) {
            const std::string name = newfile::nameBeside(target_);
            fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) temporary_ = name;
            else if (errno != EEXIST) return fail(errno);
        }
        if (fd_ < 0) return fail(EEXIST);
        if (replaces_ && ::fchmod(fd_, old.st_mode & 07777) != 0) return fail(errno);
        return true;
    }

    int fd() const { return fd_; }
    int error() const { return error_; }
    const std::string& target() const { return target_; }

    // written: the bytes written, checked against the file (-1: not checked).
    bool place(std::int64_t written = -1, bool syncDisk = true) {
        if (fd_ < 0) return fail(error_ ? error_ : EBADF);
        if (syncDisk && ::fdatasync(fd_) != 0) return fail(errno);
        struct stat st {};
        if (::fstat(fd_, &st) != 0) return fail(errno);
        if (written >= 0 && st.st_size != written) return fail(ENOSPC);
        bool placed = false;
        if (unnamed_) {
            // The target's name at once when there was none; else a name
            // beside it, which the rename replaces at once.
            const std::string self = "/proc/self/fd/" + std::to_string(fd_);
            if (!replaces_) {
                placed = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) == 0;
                if (!placed && errno != EEXIST) return fail(errno);
            }
            for (int attempt = 0; !placed && temporary_.empty() && attempt < 16; ++attempt) {
                const std::string name = newfile::nameBeside(target_);
                if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) temporary_ = name;
                else if (errno != EEXIST) return fail(errno);
            }
            if (!placed && temporary_.empty()) return fail(EEXIST);
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            if (placed) ::unlink(target_.c_str());
            return fail(errno);
        }
        if (!temporary_.empty() && ::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(errno);
        temporary_.clear();
        unnamed_ = false;
        if (syncDisk) {
            // The new name too reaches the disk.
            const int dir = ::open(newfile::folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dir >= 0) {
                ::fsync(dir);
                ::close(dir);
            }
        }
        return true;
    }

    // Gives the file up: nothing of it stays.
    void discard() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        if (!temporary_.empty()) ::unlink(temporary_.c_str());
        temporary_.clear();
        unnamed_ = false;
    }

private:
    bool fail(int error) {
        error_ = error ? error : EIO;
        discard();
        return false;
    }

    std::string target_, temporary_;
    int fd_ = -1;
    bool unnamed_ = false;
    bool replaces_ = false;
    int error_ = 0;
};

}  // namespace win
