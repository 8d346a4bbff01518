/*
 * Checks how an asset name becomes a bundle name: it is encrypted with a naming key and the MD5 of
 * the cipher is written as hex. The naming key itself is wrapped and carried in the file name of a
 * resource, which the fixture writes into a temporary folder set as the resource root. Settings,
 * finished names and the key kept in ShareObject are static state, so the tests also check what is
 * cached and what is tried again.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Resources.h"
#include "framework/loading/AbNameConfig.h"
#include "framework/loading/ShareObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// The settings made here and the names built by writeKeyResource must agree on the wrapping key,
// the marker letters and their positions, or the key cannot be unwrapped.
class AbNameConfigTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AbNameConfig::Settings s;
    s.extension = ".ab";
    s.markers[0] = 'q';
    s.markers[1] = 'z';
    s.markerPositions[0] = 5;
    s.markerPositions[1] = 31;
    s.unwrapKey = MainTea::utf8("PlumeGalaBundles");
    AbNameConfig::SetSettings(s);
    // The root is global, so the old one is kept for TearDown to put back.
    oldRoot = eng::Resources::root();
    eng::Resources::setRoot(dir.path());
  }
  void TearDown() override {
    eng::Resources::setRoot(oldRoot);
    EngineTest::TearDown();
  }
  // Writes the key resource that wraps `namingKey` as the build pipeline names it.
  std::filesystem::path writeKeyResource(const Bytes& namingKey) {
    std::string name = AbNameConfig::BytesToHexString(MainTea::Encrypt(namingKey, MainTea::utf8("PlumeGalaBundles")));
    name.insert(5, 1, 'q');
    // The order of the inserts matters, as position 31 counts the first marker. Keys of 15 or 16
    // bytes fill 16 bytes, the length word makes 20, hex makes 40 and the two markers 42.
    name.insert(31, 1, 'z');
    EXPECT_EQ(name.size(), 42u);
    std::filesystem::create_directories(dir.path() / "keys");
    const auto file = dir.path() / "keys" / (name + ".txt");
    std::ofstream(file) << "k";
    return file;
  }
  static std::string md5Hex(const Bytes& data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    // Hashes with OpenSSL directly, so the expected name does not come from the code under test.
    EVP_Digest(data.data(), data.size(), out, &n, EVP_md5(), nullptr);
    return AbNameConfig::BytesToHexString(Bytes(out, out + n));
  }
  pgtest::TempDir dir;
  std::filesystem::path oldRoot;
};

TEST_F(AbNameConfigTest, NameIsTheMd5OfTheCipherOfTheNameComputedOnce) {
  const Bytes key = MainTea::utf8("naming-key-1234");  // 15 bytes
  const auto file = writeKeyResource(key);
  // Another text file under the root, so the key has to be picked out from among several
  // resources.
  std::ofstream(dir.path() / "other.txt") << "x";
  const std::string name = AbNameConfig::GetName("ui/shop");
  EXPECT_EQ(name, md5Hex(MainTea::Encrypt(std::string_view("ui/shop"), key)));
  ASSERT_EQ(name.size(), 32u);
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(std::any_cast<Bytes>(ShareObject::Get("main_tea_key")), key);
  std::filesystem::remove(file);  // cached: neither the key nor the name is built again
  ShareObject::Remove("main_tea_key");
  EXPECT_EQ(AbNameConfig::GetName("ui/shop"), name);
  EXPECT_EQ(AbNameConfig::finalNames().size(), 1u);
}

TEST_F(AbNameConfigTest, AnEmptyNameHashesZeroBytes) {
  writeKeyResource(MainTea::utf8("another-key-16b!"));
  // Encrypting an empty name gives no bytes, so the result is the MD5 of empty input whatever the
  // naming key is.
  EXPECT_EQ(AbNameConfig::GetName(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(AbNameConfigTest, WithoutAKeyResourceNoNameIsMadeAndTheNextCallTriesAgain) {
  std::ofstream(dir.path() / "plain.txt") << "x";
  eng::LogCapture log;
  EXPECT_FALSE(AbNameConfig::mainTeaKey().has_value());
  EXPECT_EQ(AbNameConfig::GetName("ui/shop"), "");
  // The two failed calls above write one error line between them. The failure is not kept: once
  // the resource exists, the same name gets its 32 digits.
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(AbNameConfig::finalNames().empty());
  EXPECT_FALSE(ShareObject::Has("main_tea_key"));
  writeKeyResource(MainTea::utf8("naming-key-1234"));
  EXPECT_EQ(AbNameConfig::GetName("ui/shop").size(), 32u);
}

TEST_F(AbNameConfigTest, ExtensionAndHexDigits) {
  EXPECT_EQ(AbNameConfig::NameWithExt("ui/shop"), "ui/shop.ab");
  EXPECT_EQ(AbNameConfig::BytesToHexString({0x00, 0x0f, 0xa5, 0xff}), "000fa5ff");
}

TEST_F(AbNameConfigTest, ShippedBuildSettingsLoad) {
  ASSERT_TRUE(AbNameConfig::LoadSettings((pgtest::sourceDir() / "config/asset_bundles.json").string()));
  EXPECT_EQ(AbNameConfig::settings().extension, ".ab");
  EXPECT_EQ(AbNameConfig::settings().unwrapKey.size(), 16u);
}

TEST(ShareObject, StoresReplacesAndRemoves) {
  // This test has no fixture, so it empties the shared map itself before and after.
  ShareObject::Clear();
  ShareObject::Add("a", 1);
  // Replaces the value together with its type; if the int were still there, the any_cast below
  // would throw.
  ShareObject::Add("a", std::string("two"));
  EXPECT_EQ(std::any_cast<std::string>(ShareObject::Get("a")), "two");
  EXPECT_TRUE(ShareObject::ContainsKey("a"));
  EXPECT_TRUE(ShareObject::Has("a"));
  EXPECT_FALSE(ShareObject::Get("b").has_value());
  ShareObject::Remove("a");
  EXPECT_FALSE(ShareObject::Has("a"));
  ShareObject::Add("c", 3);
  ShareObject::Clear();
  EXPECT_TRUE(ShareObject::objs().empty());
}

}  // namespace
