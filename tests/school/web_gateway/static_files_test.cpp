// SPDX-License-Identifier: GPL-3.0-or-later
// The page's files: served from its folder only, cached as their names
// allow, and every answer with the security headers.
#include "gateway_fixture.h"

#include <filesystem>

namespace {

// Lays out a page folder holding servable files, a hidden file and links, with forbidden files
// beside it, then starts the gateway for each test. The tests ask for paths through a browser
// client and compare status, body and headers with what that layout should give: files inside
// answer 200 with their type and caching, while paths that lead out, name a folder or hidden file,
// or match nothing get one and the same 404. The last test sends requests of several kinds and
// checks the headers they share.
class PageFiles : public GatewayTest {
protected:
    PageFiles()
    {
        writeBytes(pageFolder + "/sw.js", "self.addEventListener('fetch', () => {});");
        writeBytes(pageFolder + "/assets/index-4f2a9c1b.js", "console.log('drill');");
        // The length is given because the bytes contain NULs: from the literal alone the string
        // would stop at the first byte and come out empty.
        writeBytes(pageFolder + "/assets/core-1b2c3d4e.wasm", std::string("\0asm\1\0\0\0", 8));
        writeBytes(pageFolder + "/.hidden", "not for the browser");
        writeBytes(folder.file("secret.txt"), "beside the page folder");
        std::filesystem::create_directory(folder.file("outside"));
        writeBytes(folder.file("outside/other.js"), "outside the page folder");
        // A link's target is resolved from the link's own folder: ../secret.txt from the page
        // folder and, below, ../../outside from assets both land in the folder around it.
        std::filesystem::create_symlink("../secret.txt", pageFolder + "/link.txt");
        std::filesystem::create_directory_symlink("../../outside", pageFolder + "/assets/linked");
        std::filesystem::create_symlink("index-4f2a9c1b.js", pageFolder + "/assets/current.js");
        startGateway();
    }
};

TEST_F(PageFiles, AreServedFromTheFolderWithTheirCaching)
{
    struct Case {
        const char* path;
        const char* file;
        const char* type;
        const char* caching;
    };
    const std::vector<Case> cases = {
        {"/", "index.html", "text/html; charset=utf-8", "no-cache"},
        {"/index.html", "index.html", "text/html; charset=utf-8", "no-cache"},
        {"/sw.js", "sw.js", "text/javascript; charset=utf-8", "no-cache"},
        {"/assets/index-4f2a9c1b.js", "assets/index-4f2a9c1b.js", "text/javascript; charset=utf-8",
         "public, max-age=31536000, immutable"},
        {"/assets/core-1b2c3d4e.wasm", "assets/core-1b2c3d4e.wasm", "application/wasm",
         "public, max-age=31536000, immutable"},
        // A link that stays in the folder is followed.
        {"/assets/current.js", "assets/index-4f2a9c1b.js", "text/javascript; charset=utf-8",
         "public, max-age=31536000, immutable"},
    };
    Browser page = browser();
    for (const Case& test : cases) {
        const Answer answer = page.get(test.path);
        ASSERT_EQ(answer.status, 200) << test.path;
        // For current.js the file named is the link's target, so the body must be the target's
        // bytes.
        EXPECT_EQ(answer.body, readBytes(pageFolder + "/" + test.file)) << test.path;
        EXPECT_EQ(answer.header("Content-Type"), test.type) << test.path;
        EXPECT_EQ(answer.header("Cache-Control"), test.caching) << test.path;
    }
}

TEST_F(PageFiles, NothingOutsideTheFolderIsServed)
{
    Browser page = browser();
    // The escapes are %2E for a dot, %2F a slash, %5C a backslash and %00 a NUL;
    // /assets/..%2F..%2Fsecret.txt decodes to /assets/../../secret.txt, which climbs from assets
    // to the real secret.txt. A NUL would cut a C string to /index.html, a file that is served.
    for (const char* path : {"/../secret.txt", "/%2E%2E/secret.txt", "/..%2Fsecret.txt", "/assets/..%2F..%2Fsecret.txt",
                             "/link.txt", "/assets/linked/other.js", "/.hidden", "/assets/", "/assets", "/missing.js",
                             "/index.html%00.js", "/assets%5C..%5C..%5Csecret.txt"}) {
        const Answer answer = page.get(path);
        EXPECT_EQ(answer.status, 404) << path << ": " << answer.body;
        EXPECT_EQ(answer.error(), "not_found") << path;
        EXPECT_EQ(answer.body.find("beside the page folder"), std::string::npos) << path;
        EXPECT_EQ(answer.body.find("outside the page folder"), std::string::npos) << path;
    }
}

TEST_F(PageFiles, EveryAnswerCarriesTheSecurityHeaders)
{
    Browser page = browser();
    std::vector<Answer> answers = {page.get("/"),
                                   page.get("/missing"),
                                   page.get("/api/session"),
                                   page.get("/api/nothing"),
                                   page.get("/%zz"),
                                   page.send("/api/login", "{}", {}, "text/plain"),
                                   page.send("/elsewhere", "", {})};
    for (const Answer& answer : answers) {
        EXPECT_EQ(answer.header("Content-Security-Policy"),
                  "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self' data:; "
                  "media-src 'self' blob:; connect-src 'self'; frame-ancestors 'none'")
            << answer.status;
        EXPECT_EQ(answer.header("X-Content-Type-Options"), "nosniff") << answer.status;
        EXPECT_EQ(answer.header("Referrer-Policy"), "no-referrer") << answer.status;
        EXPECT_EQ(answer.header("Strict-Transport-Security"), "max-age=31536000") << answer.status;
        // Only an answer of 400 or above must parse as JSON; the page itself, a 200 with HTML, may
        // fail to parse.
        EXPECT_FALSE(answer.json().is_discarded() && answer.status >= 400) << answer.status << ": " << answer.body;
    }
}

} // namespace
