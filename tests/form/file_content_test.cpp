#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "form/file_content.h"

namespace {

using form::ReadFailure;
using Kind = form::ReadFailure::Kind;

// A folder of its own for each test, removed after it.
class FileContent : public testing::Test {
protected:
    void SetUp() override {
        std::string name =
            (std::filesystem::temp_directory_path() / "file_content_XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        m_dir = name;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string path(const char* name) const { return (m_dir / name).string(); }

    // A file of `size` bytes that takes no room on the disk.
    std::string sparseFile(const char* name, std::uintmax_t size) const {
        const std::string file = path(name);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
        ::close(fd);
        return file;
    }

    std::filesystem::path m_dir;
};

// readRegularFile on `path`, failing the test unless it returns within a second. A read blocked in
// opening `fifo` is let go by a writer, so that a fault fails the test instead of hanging it.
result::Expected<form::FileRead, ReadFailure> readWithinASecond(const std::string& path,
                                                                const std::string& fifo) {
    std::future<result::Expected<form::FileRead, ReadFailure>> read =
        std::async(std::launch::async, [&path] { return form::readRegularFile(path); });
    if (read.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
        ADD_FAILURE() << "still reading after a second";
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
    return read.get();
}

// What is no file a person wrote is refused at once, with its one line.
TEST_F(FileContent, RefusesWhatIsNoFileToRead) {
    const std::string fifo = path("lathe.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", m_dir / "zero.lathe");
    std::filesystem::create_directory(m_dir / "folder.lathe");
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path("lathe.socket").copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    struct Case {
        std::string path;
        ReadFailure failure;
        std::string reason;
    };
    const Case cases[] = {
        {fifo, {Kind::Fifo}, "it is a FIFO, not a file"},
        {path("zero.lathe"), {Kind::Device}, "it is a device, not a file"},
        {path("folder.lathe"), {Kind::Directory}, "it is a folder, not a file"},
        {path("lathe.socket"), {Kind::Socket}, "it is a socket, not a file"},
        {sparseFile("17MB.lathe", 17'000'000),
         {Kind::TooLarge},
         "it is larger than 16 MiB, too large for a lathe or form file"},
        {sparseFile("byte_too_many.lathe", form::kMostFileBytes + 1),
         {Kind::TooLarge},
         "it is larger than 16 MiB, too large for a lathe or form file"},
        {path("missing.lathe"), {Kind::System, ENOENT}, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto read = readWithinASecond(c.path, fifo);
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().kind, c.failure.kind);
        EXPECT_EQ(read.error().error, c.failure.error);
        EXPECT_EQ(form::describe(c.path, read.error()),
                  "cannot read \"" + c.path + "\": " + c.reason);
    }
    ::close(listening);
}

// A regular file is read whole, up to the limit, whatever size its status gives; the identity is
// the file's.
TEST_F(FileContent, ReadsRegularFilesWhole) {
    const std::string file = path("lathe.lathe");
    {
        std::ofstream out(file, std::ios::binary);
        out << "name=A\rmodule=1\r\n";
    }
    std::filesystem::create_symlink(file, m_dir / "link.lathe");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    const form::FileIdentity identity{
        static_cast<std::uintmax_t>(status.st_dev), static_cast<std::uintmax_t>(status.st_ino), 17,
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
    for (const std::string& name : {file, path("link.lathe")}) {
        SCOPED_TRACE(name);
        const auto read = form::readRegularFile(name);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->content, "name=A\rmodule=1\r\n");
        EXPECT_EQ(read->identity, identity);
    }
    const auto largest = form::readRegularFile(sparseFile("largest.lathe", form::kMostFileBytes));
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->content.size(), form::kMostFileBytes);
    // Its status says 0 bytes.
    const auto status0 = form::readRegularFile("/proc/self/status");
    ASSERT_TRUE(status0.has_value());
    EXPECT_NE(status0->content.find("\nPid:"), std::string::npos);
}

// Standard input is read as it comes, a pipe too, and refused past the limit as a file is.
TEST(FileContentStandardInput, ReadsUpToTheLimit) {
    std::istringstream small("Text3=1\r");
    EXPECT_EQ(form::readFileContent("-", small).value_or(""), "Text3=1\r");
    std::istringstream tooLarge(std::string(form::kMostFileBytes + 1, '#'));
    const auto read = form::readFileContent("-", tooLarge);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(form::describe("-", read.error()),
              "cannot read standard input: it is larger than 16 MiB, too large for a lathe or form "
              "file");
}

} // namespace
