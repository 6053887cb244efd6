/*
 * Owns host descriptors and builds replacement files on them. A Descriptor closes its descriptor
 * when destroyed, reassigned or closed. A ReplacementFile creates a new file, either at the path
 * itself while the name is free (Publish::AtOnceWhenFree) or under a random name beside it. commit
 * then closes it and renames it over the path, and fail, also run by the destructor when no commit
 * happened, removes it. replaceWholeFile and copyHostFile write through it, and raiseHostError
 * turns errno values into the program's errors.
 */
#include "platform/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/error.h"

namespace fs = std::filesystem;

namespace win {
namespace {

// How many random names are tried while each one is already taken.
constexpr int kAttempts = 100;

// The count read, 0 at the end, or -1 with errno set.
ssize_t readSome(int fd, char* buffer, size_t size) {
  for (;;) {
    ssize_t r = ::read(fd, buffer, size);
    if (r >= 0 || errno != EINTR) return r;
  }
}

}  // namespace

Descriptor::~Descriptor() {
  if (fd_ >= 0) ::close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

// The descriptor is cleared before closing, so the destructor never closes it a second time;
// nothing open counts as success.
bool Descriptor::close() {
  int fd = fd_;
  fd_ = -1;
  return fd < 0 || ::close(fd) == 0;
}

bool writeAll(int fd, std::string_view bytes) {
  for (size_t done = 0; done < bytes.size();) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    // A write of zero bytes is treated as a full disk, so the caller sees a meaningful errno.
    if (w == 0) errno = ENOSPC;
    if (w <= 0) return false;
    done += static_cast<size_t>(w);
  }
  return true;
}

std::string randomNameSuffix() {
  static std::random_device source;
  char suffix[16];
  // ".~" and eight hex digits, e.g. ".~0000002a" for 42: 10 characters and a NUL, within the 16.
  std::snprintf(suffix, sizeof suffix, ".~%08x", static_cast<unsigned>(source()));
  return suffix;
}

ReplacementFile::ReplacementFile(fs::path path, Publish publish) : path_(std::move(path)) {
  constexpr int kNewFile = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  if (publish == Publish::AtOnceWhenFree) {
    file_ = Descriptor(::open(path_.c_str(), kNewFile, 0666));
    // Device and inode let fail remove the in-place file only while the name still leads to this
    // file.
    if (struct stat st{}; file_.valid() && ::fstat(file_.get(), &st) == 0) {
      device_ = st.st_dev;
      inode_ = st.st_ino;
    }
    // A name that is taken goes the way of every replacement.
    if (file_.valid()) return;
  }
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary_ = path_.parent_path() / (path_.filename().string() + randomNameSuffix());
    file_ = Descriptor(::open(temporary_.c_str(), kNewFile, 0666));
    // Only a taken name leads to another try; any other error ends the loop.
    if (file_.valid() || errno != EEXIST) break;
  }
  if (!file_.valid()) {
    error_ = errno;
    temporary_.clear();
  }
}

ReplacementFile::~ReplacementFile() {
  if (file_.valid()) fail();
}

bool ReplacementFile::commit(Sync sync) {
  if (!file_.valid()) return false;
  const bool inPlace = temporary_.empty();
  struct stat st {};
  // Takes the permission bits of an existing regular target; a link or a missing target leaves the
  // mode the file was created with.
  if (!inPlace && ::lstat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(file_.get(), st.st_mode & 07777);
  // Sync, then close, so an error reported by close fails the commit, and only then rename.
  if ((sync == Sync::BeforeRename && ::fsync(file_.get()) != 0) || !file_.close() ||
      (!inPlace && ::rename(temporary_.c_str(), path_.c_str()) != 0))
    return fail();
  temporary_.clear();
  inode_ = 0;
  return true;
}

bool ReplacementFile::fail() {
  // Saved before the cleanup calls can change errno, and restored at the end.
  error_ = errno;
  file_.close();
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
  } else if (struct stat st{};
             inode_ != 0 && ::lstat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_) {
    ::unlink(path_.c_str());
  }
  temporary_.clear();
  inode_ = 0;
  errno = error_;
  return false;
}

bool replaceWholeFile(const fs::path& path, std::string_view bytes) {
  ReplacementFile file(path);
  if (!file.created()) return false;
  return writeAll(file.fd(), bytes) && file.commit(Sync::BeforeRename);
}

std::optional<std::string> readRegularFile(const fs::path& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::string bytes;
  std::array<char, 65536> buffer;
  for (ssize_t r; (r = readSome(file.get(), buffer.data(), buffer.size())) != 0;) {
    if (r < 0) return std::nullopt;
    bytes.append(buffer.data(), static_cast<size_t>(r));
  }
  return bytes;
}

void copyHostFile(const fs::path& from, const fs::path& to) {
  Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.valid()) raiseHostError(errno, from);
  ReplacementFile out(to);
  if (!out.created()) {
    int err = out.error();
    // ENOENT or ENOTDIR here means the target's folder is missing.
    if (err == ENOENT || err == ENOTDIR) raise(PathNotFound, to.string());
    raise(err == EACCES || err == EPERM || err == EROFS ? PathFileAccessError : numberFromErrno(err), to.string());
  }
  std::array<char, 65536> buffer;
  for (ssize_t r; (r = readSome(in.get(), buffer.data(), buffer.size())) != 0;) {
    if (r < 0) raiseHostError(errno, from);
    if (!writeAll(out.fd(), std::string_view(buffer.data(), static_cast<size_t>(r))))
      raise(numberFromErrno(errno), to.string());
  }
  if (!out.commit(Sync::Later)) raise(numberFromErrno(out.error()), to.string());
}

[[noreturn]] void raiseHostError(int err, const fs::path& path) {
  std::error_code ec;
  // A missing file in an existing folder is FileNotFound; a missing folder gives PathNotFound.
  if (err == ENOENT) raise(fs::is_directory(path.parent_path(), ec) ? FileNotFound : PathNotFound, path.string());
  if (err == EISDIR) raise(PathFileAccessError, path.string());
  raise(numberFromErrno(err), path.string());
}

}  // namespace win
