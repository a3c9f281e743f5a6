// A PNG is written whole or reported as failed, with nothing half-written left behind.
#include "engine/platform/PngFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// While alive, writes past `bytes` fail as they do on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    void (*previousSignal_)(int);
};

TEST(PngFileTest, APictureIsWrittenWholeOrReportedAsFailed) {
    // Noise, so the file is far larger than the limit below.
    std::vector<uint8_t> pixels(64 * 64 * 4);
    std::mt19937 noise(5);
    for (uint8_t& byte : pixels) byte = static_cast<uint8_t>(noise());
    test::TempDir dir;
    std::string error;
    const fs::path whole = dir.path() / "whole.png";
    ASSERT_TRUE(engine::PngFile::Write(whole.string(), 64, 64, pixels, error)) << error;
    ASSERT_GT(fs::file_size(whole), 4096u);

    const fs::path cut = dir.path() / "cut.png";
    {
        FileSizeLimit fullDisk(4096);
        EXPECT_FALSE(engine::PngFile::Write(cut.string(), 64, 64, pixels, error));
    }
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(cut)) << "a partial picture was left";

    error.clear();
    EXPECT_FALSE(
        engine::PngFile::Write((dir.path() / "missing" / "shot.png").string(), 64, 64, pixels, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
