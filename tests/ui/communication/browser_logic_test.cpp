#include "ui/communication/browser_logic.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace krvg {
namespace {

namespace fs = std::filesystem;

// A program folder with pages, and links inside it that lead out of it: to a folder outside, to
// "/", to a file outside, a relative link that climbs out, a link to nowhere outside; and, for
// contrast, links that stay inside.
class BrowserAddressTest : public ::testing::Test {
 protected:
  BrowserAddressTest() : app(fs::canonical(folder.path())), outside(fs::canonical(elsewhere.path())) {
    fs::create_directories(app / "Web" / "sub" / "inner");
    for (const char* page : {"Web/index.html", "Web/world.html", "Web/sub/page.html"})
      testing::WriteWholeFile(app / page, page);
    testing::WriteWholeFile(outside / "secret.html", "not the game's");
    fs::create_directory_symlink(outside, app / "Web" / "out");
    fs::create_directory_symlink("/", app / "Web" / "rootlink");
    fs::create_symlink(outside / "secret.html", app / "Web" / "outfile.html");
    fs::create_directory_symlink(fs::relative(outside, app / "Web"), app / "Web" / "climb");
    fs::create_symlink(outside / "later.html", app / "Web" / "dangling.html");
    fs::create_symlink("index.html", app / "Web" / "inlink.html");
    fs::create_directory_symlink("sub/inner", app / "Web" / "deeplink");
  }

  bool Opened(const std::string& address) const { return CheckBrowserAddress(app, address).has_value(); }

  testing::TempFolder folder, elsewhere;
  const fs::path app, outside;
};

// The forms an address of a path relative to the program folder can take.
std::vector<std::string> Forms(const std::string& root, const std::string& relative) {
  std::string backslashed = relative, escaped;
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  for (char c : relative) escaped += c == '.' ? "%2e" : c == '/' ? "/" : std::string(1, c);
  std::string upperEscaped = escaped;
  for (size_t at = 0; (at = upperEscaped.find("%2e", at)) != std::string::npos; at += 3) upperEscaped[at + 2] = 'E';
  return {relative,
          backslashed,
          root + "/" + relative,
          "file://" + root + "/" + relative,
          "FILE://LocalHost" + root + "/" + escaped,
          "file:" + root + "/" + upperEscaped};
}

TEST_F(BrowserAddressTest, NoPrefixSchemeOrSpellingLeadsOutOfTheProgramFolder) {
  // Prefixes whose parts all exist lead where the rest says; a part that is not there ends it.
  const std::vector<std::pair<std::string, bool>> prefixes = {
      {"", true},           {"./", true},           {"Web/../", true},      {"Web/sub/../../", true},
      {"x/../", false},     {"Web/nosuch/../../", false}, {"Web/x/y/../../../", false}, {"web/../", false}};
  const std::vector<std::pair<std::string, bool>> targets = {
      {"Web/index.html", true},
      {"Web/sub/page.html", true},
      {"Web/inlink.html", true},
      {"Web/out/secret.html", false},
      {"Web/rootlink/etc/passwd", false},
      {"Web/rootlink" + outside.string() + "/secret.html", false},
      {"Web/outfile.html", false},
      {"Web/climb/secret.html", false},
      {"Web/dangling.html", false},
      {"WEB/INDEX.HTML", false},
      // Folders are no pages, ours or not.
      {".", false},
      {"Web", false},
      {"Web/sub/", false},
      {"Web/out", false},
      // Read on the disk this is Web/sub/page.html, read as a web address Web/page.html.
      {"Web/deeplink/../page.html", false},
  };
  // Every form of every path either is refused or opens the one real file the path names.
  size_t checked = 0, opens = 0;
  for (const auto& [prefix, prefixLeads] : prefixes)
    for (const auto& [target, inside] : targets)
      for (const std::string& address : Forms(app.string(), prefix + target)) {
        ++checked;
        const std::optional<BrowserTarget> opened = CheckBrowserAddress(app, address);
        EXPECT_EQ(opened.has_value(), prefixLeads && inside) << address;
        if (opened) {
          ++opens;
          EXPECT_EQ(opened->LocalFile, fs::canonical(app / target)) << address;
        }
      }
  // 8 prefixes, 15 paths, 6 forms each; 4 prefixes lead and 3 paths lie inside.
  EXPECT_EQ(checked, 8u * 15u * 6u);
  EXPECT_EQ(opens, 4u * 3u * 6u);

  // Whatever the spelling, an accepted page is the real file, links resolved.
  const auto linked = CheckBrowserAddress(app, "file://" + app.string() + "/Web/sub/../inlink.html#top");
  ASSERT_TRUE(linked.has_value());
  EXPECT_EQ(linked->What, BrowserTarget::Kind::File);
  EXPECT_EQ(linked->LocalFile, app / "Web" / "index.html");
  // The program folder itself, in every form.
  for (const std::string& root : {app.string(), app.string() + "/", "file://" + app.string() + "/", std::string("/")})
    EXPECT_FALSE(Opened(root)) << root;
  // A link to nowhere stays refused once its target has appeared outside.
  testing::WriteWholeFile(outside / "later.html", "arrived");
  EXPECT_FALSE(Opened("Web/dangling.html"));
}

TEST_F(BrowserAddressTest, WebPagesPassAndOtherSchemesAndBrokenAddressesDoNot) {
  const std::string root = app.string();
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.org/", true},
      {"HTTP://example.org/a?b=c", true},
      {"  http://a  ", true},
      {"file://localhost" + root + "/Web/%69ndex.html", true},
      {"javascript:alert(1)", false},
      {"JavaScript:alert(1)", false},
      {"view-source:" + root + "/Web/index.html", false},
      {"ftp://h/x", false},
      {"data:text/html,<b>x</b>", false},
      {"file:///etc/passwd", false},
      {"/etc/passwd", false},
      {"Web/../../x", false},
      {"file://" + root + "/Web/..%2F..%2Fx", false},
      {"file://elsewhere" + root + "/Web/index.html", false},
      {"file://" + root + "/Web/%00index.html", false},
      {"file://" + root + "/Web/index.html%", false},
      {"https://", false},
      {"http:///etc/passwd", false},
      {"Web/index.html\nx", false},
      {"", false},
  };
  for (const auto& [address, opened] : cases) EXPECT_EQ(Opened(address), opened) << address;
  const auto web = CheckBrowserAddress(app, "  http://a  ");
  ASSERT_TRUE(web.has_value());
  EXPECT_EQ(web->What, BrowserTarget::Kind::Web);
  EXPECT_EQ(web->Url, QUrl("http://a"));
}

// A few thousand random paths over the folder, in random forms: whatever is accepted is a regular
// file whose real path lies inside the program folder, read on the disk or as a web address.
TEST_F(BrowserAddressTest, WhatIsAcceptedIsAlwaysAFileInsideTheProgramFolder) {
  const std::vector<std::string> parts = {"Web",        "sub",          "inner",         "index.html", "page.html",
                                          "inlink.html", "out",         "rootlink",      "climb",      "outfile.html",
                                          "dangling.html", "deeplink",  "secret.html",   "etc",        "passwd",
                                          "..",         ".",            "nosuch",        app.filename().string()};
  std::mt19937 random(48);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  const std::string inside = app.string() + "/";
  auto realPath = [](const fs::path& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
  };
  int accepted = 0, refusedLeadingOut = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string relative = pick(2) == 0 ? "Web" : parts[pick(parts.size())];
    for (size_t n = pick(6); n > 0; --n) relative += "/" + parts[pick(parts.size())];
    const std::vector<std::string> forms = Forms(app.string(), relative);
    const std::string& address = forms[pick(forms.size())];
    const std::optional<BrowserTarget> target = CheckBrowserAddress(app, address);
    const fs::path given = app / relative;
    if (!target) {
      const std::string real = realPath(given);
      if (!real.empty() && real.rfind(inside, 0) != 0) ++refusedLeadingOut;
      continue;
    }
    ++accepted;
    ASSERT_EQ(target->What, BrowserTarget::Kind::File) << address;
    for (const fs::path& opened : {target->LocalFile, given, given.lexically_normal()}) {
      const std::string real = realPath(opened);
      EXPECT_EQ(real.rfind(inside, 0), 0u) << address << " opens " << real;
      EXPECT_TRUE(fs::is_regular_file(real)) << address;
    }
  }
  // The paths reached both sides of the folder's edge.
  EXPECT_GT(accepted, 20);
  EXPECT_GT(refusedLeadingOut, 20);
}

}  // namespace
}  // namespace krvg
