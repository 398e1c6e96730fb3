/*
 * Downloads pictures from a local server and checks that each attempt ends in either a picture of
 * the right size or an error that names the cause. Fetch takes every download through the same
 * path: start it, wait for the transfer, then step one frame, at which the callback delivers the
 * result.
 */
#include "platform/net/PictureDownload.h"

#include <gtest/gtest.h>

#include "LocalHttpServer.h"
#include "tests/support/TestWorld.h"
#include "tests/platform/ui/PictureBytes.h"

namespace {

using net_test::Reply;

std::string Text(const std::vector<unsigned char>& bytes) { return {bytes.begin(), bytes.end()}; }

class PictureDownloadTest : public testing_support::TestWorld {
protected:
    // The result of one download, as the main thread gets it at a frame.
    engine::PictureResult Fetch(const std::string& url, engine::DownloadLimits limits = {}) {
        engine::PictureResult got;
        int calls = 0;
        // The callback writes to locals of Fetch by reference, so it has to run before Fetch
        // returns; the checks after the frame confirm one call and nothing pending.
        world().Part<engine::PictureDownload>().Start(url, [&](const engine::PictureResult& r) {
            got = r;
            ++calls;
        }, limits);
        EXPECT_EQ(calls, 0) << "never answered inside Start";
        world().Part<engine::PictureDownload>().WaitAll();
        StepFrames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(world().Part<engine::PictureDownload>().Pending(), 0);
        return got;
    }

    // gtest builds a new fixture for each test, so each gets its own server and port. As a member
    // of the derived class, the server is stopped before the base world is torn down.
    net_test::LocalHttpServer server{{
        {"/ok.png", Reply{200, Text(ui_test::PngBytes(6, 3)), ""}},
        {"/ok.jpg", Reply{200, Text(ui_test::JpegBytes(8, 8)), ""}},
        {"/picture.bmp", Reply{200, Text(ui_test::BmpBytes(2, 2)), ""}},
        {"/big.png", Reply{200, std::string(300000, 'x'), ""}},
        {"/gone", Reply{410, "gone", ""}},
        {"/to-file", Reply{302, "", "Location: file:///etc/passwd\r\n"}},
        {"/to-ok", Reply{302, "", "Location: /ok.png\r\n"}},
    }};
};

TEST_F(PictureDownloadTest, APngOrJpegArrivesAsAPictureOfItsSizeAtALaterFrame) {
    // "/to-ok" redirects to "/ok.png", so its 6 by 3 size shows that the redirect was followed.
    for (auto [path, size] : {std::pair{"/ok.png", glm::ivec2{6, 3}}, std::pair{"/ok.jpg", glm::ivec2{8, 8}},
                              std::pair{"/to-ok", glm::ivec2{6, 3}}}) {
        SCOPED_TRACE(path);
        auto result = Fetch(server.Url(path));
        ASSERT_NE(result.picture, nullptr) << result.error;
        EXPECT_EQ(result.picture->size, size);
    }
}

TEST_F(PictureDownloadTest, FailuresComeBackWithTheirReason) {
    struct Case {
        std::string url;
        engine::DownloadLimits limits;
        const char* error;
    };
    // The 300000-byte body exceeds its cap of 100000. "/to-file" starts from an allowed http
    // address, so the refusal has to come from the redirect's target. "onnect" leaves out the
    // first letter to match either case.
    const Case cases[] = {
        {server.Url("/gone"), {}, "HTTP 410"},
        {server.Url("/missing"), {}, "HTTP 404"},
        {server.Url("/picture.bmp"), {}, "not a PNG or JPEG"},
        {server.Url("/big.png"), {10, 100000}, "larger than 100000 bytes"},
        {server.Url("/to-file"), {}, "file"},
        {"file:///etc/passwd", {}, "only http and https"},
        {"ftp://127.0.0.1/x.png", {}, "only http and https"},
        {"", {}, "only http and https"},
        {"http://127.0.0.1:1/refused.png", {}, "onnect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto result = Fetch(c.url, c.limits);
        EXPECT_EQ(result.picture, nullptr);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

}  // namespace
