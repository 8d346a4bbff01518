/*
 * Checks clip loading, clip lengths and mixer playback against real files and SDL itself. Clips
 * come from a process-wide cache and folder setting, and the mixer device is shared as well, so
 * the fixture resets cache and device around the tests. One group of tests loads shipped,
 * generated and missing files and compares length, silence and logged errors. The last test opens
 * the device and follows a source, then bare voices, through play and stop.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

class AudioClipTest : public pgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::AudioClip::clearCache();
  }
  // The device closes first, so the mixer has stopped before the cache lets go of clips whose
  // samples it may be playing. The base fixture goes last, the reverse of SetUp.
  void TearDown() override {
    eng::AudioDevice::close();
    eng::AudioClip::clearCache();
    EngineTest::TearDown();
  }
};

TEST_F(AudioClipTest, LoadsTheShippedClipsWithTheirLengthsAndCachesThem) {
  struct Case {
    const char* name;
    float seconds;
  };
  // The generator's lengths (tools/gen_audio).
  const Case cases[] = {{"coin", 0.35f}, {"buy", 0.3f}, {"click", 0.06f}, {"levelup", 0.9f}, {"music_main", 8.0f},
                        {"coin.wav", 0.35f}};
  // Capture starts before the first load, so an error from any case reaches the count after the
  // loop.
  eng::LogCapture log;
  // The last case gives the name with its extension and must find the same file as the bare name.
  // Lengths may differ by a millisecond, because a file holds a whole number of frames.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = eng::AudioClip::load(c.name);
    EXPECT_FALSE(clip->isSilent());
    EXPECT_NEAR(clip->length(), c.seconds, 1e-3);
    EXPECT_EQ(eng::AudioClip::load(c.name), clip);
  }
  EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
}

// A WAV file's bytes: the RIFF header (with `riffSize`, or the true one when negative), a 16-byte
// fmt chunk, `between` (whole chunks), the data chunk (declared `dataSize`, or its true size
// when negative, holding `frames` frames) and `after`.
std::string wavBytes(int channels, int bits, int freq, int frames, const std::string& between = "",
                     const std::string& after = "", long dataSize = -1, long riffSize = -1) {
  // Appends the low n bytes of v, least significant first, whatever the host's byte order: le(s,
  // 16, 4) adds 10 00 00 00.
  const auto le = [](std::string& s, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  // Bytes in one frame, a sample for each channel: stereo 8-bit gives 2, mono 24-bit gives 3.
  const int block = channels * bits / 8;
  std::string fmt = "fmt ";
  le(fmt, 16, 4);
  // Format tag 1 is plain PCM.
  le(fmt, 1, 2);
  le(fmt, static_cast<std::uint32_t>(channels), 2);
  le(fmt, static_cast<std::uint32_t>(freq), 4);
  le(fmt, static_cast<std::uint32_t>(freq * block), 4);
  le(fmt, static_cast<std::uint32_t>(block), 2);
  le(fmt, static_cast<std::uint32_t>(bits), 2);
  std::string data = "data";
  const std::string samples(static_cast<std::size_t>(frames * block), '\x10');
  // A negative argument means "use the true size", which leaves 0 free as a size that can be
  // declared. Only the number in the header changes; the samples written stay the same.
  le(data, static_cast<std::uint32_t>(dataSize < 0 ? static_cast<long>(samples.size()) : dataSize), 4);
  data += samples;
  const std::string body = "WAVE" + fmt + between + data + after;
  std::string out = "RIFF";
  // The RIFF size counts what follows it, from "WAVE" on. For 6615 mono 16-bit frames that is 4 +
  // 24 + 8 + 13230 = 13266 bytes.
  le(out, static_cast<std::uint32_t>(riffSize < 0 ? static_cast<long>(body.size()) : riffSize), 4);
  return out + body;
}

// Plain PCM files are measured from their header; every other file by the full reader, and both
// give what SDL's reader gives (a length, or silence for a file it refuses).
TEST_F(AudioClipTest, LengthsFromTheHeaderMatchTheFullReader) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("pg-wav-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  eng::AudioClip::setFolder(dir.string());
  // A complete 12-byte chunk that a reader has to skip. The length 4 is passed explicitly because
  // the size field holds zero bytes, at which a plain literal would end.
  const std::string list = std::string("LIST") + std::string("\x04\0\0\0", 4) + "INFO";
  // Here 100 mono 16-bit frames are 200 bytes: "truncated_data" declares 400 of them, "odd_data"
  // 201, and "short_data" declares exactly 200 but leaves two stray bytes behind. "header_only"
  // stops at byte 30, ten bytes into the fmt chunk's content.
  const std::pair<const char*, std::string> cases[] = {
      {"mono16", wavBytes(1, 16, 22050, 6615)},
      {"stereo8", wavBytes(2, 8, 8000, 4001)},
      {"empty", wavBytes(1, 16, 44100, 0)},
      {"trailing_chunk", wavBytes(1, 16, 22050, 100, "", list)},
      {"chunk_before_data", wavBytes(2, 16, 11025, 300, list)},
      {"truncated_data", wavBytes(1, 16, 22050, 100, "", "", 400)},
      {"short_data", wavBytes(1, 16, 22050, 100, "", "\x01\x02", 200)},
      {"odd_data", wavBytes(1, 16, 22050, 100, "", "", 201, -1)},
      {"riff_size_off", wavBytes(1, 16, 22050, 100, "", "", -1, 1000)},
      {"bits24", wavBytes(1, 24, 22050, 100)},
      {"garbage", std::string(64, 'x')},
      {"header_only", wavBytes(1, 16, 22050, 100).substr(0, 30)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const auto file = dir / (std::string(name) + ".wav");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before either reader opens it.
    std::ofstream(file, std::ios::binary) << bytes;
    SDL_AudioSpec wav;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // A new capture for each case, so the count of one error below belongs to this file alone.
    eng::LogCapture log;
    auto clip = eng::AudioClip::load(name);
    // The table holds no expected results: SDL decides here whether the file counts as readable,
    // and the clip has to agree.
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &buf, &len)) {
      EXPECT_TRUE(clip->isSilent());
      EXPECT_EQ(log.count(eng::LogLevel::Error), 1);
      continue;
    }
    // Only the length and the format are needed from here on, so SDL's buffer can go at once.
    SDL_FreeWAV(buf);
    // Taken from the format SDL reports, not from the file, since len counts the bytes SDL
    // produced. SDL widens 24-bit samples to 32, so 100 frames come to 400 bytes at 4 each.
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    EXPECT_FALSE(clip->isSilent());
    // Whole frames only: the integer division drops a partial frame before the conversion to
    // float. The comparison is exact, so both readers must count the same frames.
    EXPECT_EQ(clip->length(), static_cast<float>(len / frameBytes) / static_cast<float>(wav.freq));
  }
  eng::AudioClip::setFolder("");
  std::filesystem::remove_all(dir);
}

TEST_F(AudioClipTest, MissingFileLogsOnceAndGivesASilentClipWithALength) {
  eng::LogCapture log;
  EXPECT_TRUE(eng::AudioClip::load("../audio/coin")->isSilent());  // only names below the folder
  // Drops whatever the refused path logged, so the counts below cover "no_such_sound" alone.
  log.clear();
  auto a = eng::AudioClip::load("no_such_sound");
  auto b = eng::AudioClip::load("no_such_sound");
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a->isSilent());
  EXPECT_FLOAT_EQ(a->length(), eng::AudioClip::kSilentLength);
  EXPECT_EQ(log.countContaining("no_such_sound"), 1);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1);

  auto* s = engine->createObject("speaker")->addComponent<eng::AudioSource>();
  s->clip = a;
  s->Play();
  EXPECT_TRUE(s->isPlaying());  // the game's timing around the sound holds
}

TEST_F(AudioClipTest, MixerOnTheDummyDriverPlaysRealSamplesWithTheSameState) {
  ASSERT_TRUE(eng::AudioDevice::open(true));
  auto* s = engine->createObject("speaker")->addComponent<eng::AudioSource>();
  s->clip = eng::AudioClip::load("coin");
  // The play calls further down hand this chunk to the mixer, so the test ends here without one.
  ASSERT_NE(s->clip->chunk(), nullptr);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  frames(20, 0.02f);  // 0.4 s > 0.35 s
  EXPECT_FALSE(s->isPlaying());

  // A voice that ended no longer owns its channel once another sound took it.
  eng::Voice first = eng::AudioDevice::play(s->clip->chunk(), true, 1);
  // Frees the channel so that the next play can take it.
  eng::AudioDevice::stop(first);
  eng::Voice second = eng::AudioDevice::play(s->clip->chunk(), true, 1);
  // Without a shared channel the stale stop below would prove nothing, hence the assert.
  ASSERT_EQ(first.channel, second.channel);
  // Both voices carry the same channel number, so stop has to tell them apart by something else,
  // or it would silence the second one.
  eng::AudioDevice::stop(first);
  EXPECT_TRUE(eng::AudioDevice::sounding(second));
  eng::AudioDevice::stop(second);
}

}  // namespace
