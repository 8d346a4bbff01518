/*
 * Checks the vibration switch and the limiter for repeated requests. The switch lives in the
 * shared settings store: it is read when the component is created and written when it changes.
 * Static requests reach the component through the class and are counted by name, and the counts
 * fall as frames pass.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "framework/shell/SVibrationManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class SVibrationManagerTest : public pgtest::EngineTest {
 protected:
  SVibrationManager* make() { return engine->createObject("vibration")->addComponent<SVibrationManager>(); }
};

TEST_F(SVibrationManagerTest, TheSwitchIsStoredAndFlushedOnlyWhenItChanges) {
  pgtest::TempDir dir;
  ASSERT_TRUE(eng::Prefs::open(dir.path()));
  SVibrationManager* v = make();
  EXPECT_TRUE(v->isVibrationOpen());
  EXPECT_FALSE(eng::Prefs::HasKey("S_PREF_VIBRATION_OPEN"));
  v->setVibrationOpen(false);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(eng::Prefs::GetInt("S_PREF_VIBRATION_OPEN", -1), 0);
  EXPECT_FALSE(eng::Prefs::store().dirty());  // flushed
  v->setVibrationOpen(true);
  EXPECT_EQ(eng::Prefs::GetInt("S_PREF_VIBRATION_OPEN", -1), 1);
  EXPECT_FALSE(eng::Prefs::store().dirty());
  // With the key removed, any write by the next call would bring it back and be noticed.
  eng::Prefs::DeleteKey("S_PREF_VIBRATION_OPEN");
  v->setVibrationOpen(true);  // the same value: nothing written
  EXPECT_FALSE(eng::Prefs::HasKey("S_PREF_VIBRATION_OPEN"));
}

TEST_F(SVibrationManagerTest, AStoredOffSwitchIsReadAtCreation) {
  // Has to be stored before make(), as the component reads it on creation.
  eng::Prefs::SetInt("S_PREF_VIBRATION_OPEN", 0);
  SVibrationManager* v = make();
  EXPECT_FALSE(v->isVibrationOpen());
  SVibrationManager::ShortVibrateLimit("coin", 1, 2);
  EXPECT_TRUE(v->limits().empty());  // requests count only with the switch on
}

TEST_F(SVibrationManagerTest, RequestsAreCountedUpToTheLimitAndDecay) {
  SVibrationManager* v = make();
  // Three requests against a limit of 2: the third is not counted.
  for (int i = 0; i < 3; ++i) SVibrationManager::ShortVibrateLimit("coin", 0.5f, 2);
  EXPECT_EQ(v->limits().at("coin").count, 2);
  // Five frames of 0.1 s make up the 0.5 s interval, which takes one off the count: 2, then 1,
  // then 0, where it stays.
  frames(5, 0.1f);
  EXPECT_EQ(v->limits().at("coin").count, 1);
  frames(5, 0.1f);
  EXPECT_EQ(v->limits().at("coin").count, 0);
  frames(10, 0.1f);
  EXPECT_EQ(v->limits().at("coin").count, 0);
  SVibrationManager::ShortVibrate();
  SVibrationManager::LongVibrate();
}

}  // namespace
