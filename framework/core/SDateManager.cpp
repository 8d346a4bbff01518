/*
 * Keeps a running Unix time that a time source corrects and a stored record carries between runs.
 * CheckInit comes first: it loads the record and sets the midnight that later times are compared
 * with. Frames add up to second ticks; a tick moves a known time on by one, asks the source again
 * once the back-off interval is over, and saves. Answers and ticks both pass through
 * SetCurrentTime, which refuses impossible or backward times, measures the offline gap, detects a
 * new day and calls the listeners.
 */
#include "framework/core/SDateManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "framework/core/Base64Text.h"
#include "framework/core/SDataManager.h"
#include "framework/util/Util.h"

namespace {
std::unique_ptr<SDateManager>& holder() {
  static std::unique_ptr<SDateManager> s;
  return s;
}

// "yyyy/MM/dd/HH:mm:ss" in local time.
std::string dateText(std::int64_t seconds) {
  const eng::LocalDateTime t = eng::DeviceClock::toLocal(seconds);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d/%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

// Shortest text that reads back as the same float. to_chars writes no terminating zero, so the end
// comes from r.ptr.
std::string num(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Replacing keeps the slot's place in the call order; a new key goes to the end.
template <class Slots, class F> void putSlot(Slots& slots, const void* key, F cb) {
  for (auto& [k, fn] : slots)
    if (k == key) {
      fn = std::move(cb);
      return;
    }
  slots.emplace_back(key, std::move(cb));
}

template <class Slots> void dropSlot(Slots& slots, const void* key) {
  std::erase_if(slots, [key](const auto& e) { return e.first == key; });
}
}  // namespace

// The reset hook is registered once and outlives the instances it destroys. _requestTimeOk is
// static, so destroying the instance would leave it set; the hook clears it separately.
SDateManager& SDateManager::instance() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    eng::Engine::addResetHook([] {
      holder().reset();
      _requestTimeOk = false;
    });
  }
  auto& s = holder();
  if (!s) s = std::make_unique<SDateManager>();
  return *s;
}

std::string SDateManager::EncodeRecord(const GameTimeData& d) {
  const std::string text = std::to_string(d.time) + "," + std::to_string(d.createTime) + "," +
                           std::to_string(d.playTime) + "," + std::to_string(d.loginTime);
  return Base64Text::encode(text);
}

// Empty fields are kept while splitting, so "5,,7,8" has four fields and fails on the second.
// Fields after the fourth are ignored.
bool SDateManager::DecodeRecord(const std::string& stored, GameTimeData& out) {
  std::string text = "1555100000,0,0,0";
  if (!stored.empty()) text = Base64Text::decode(stored);
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (fields.size() < 4) return false;  // a damaged text: the caller keeps the defaults
  std::int64_t values[4];
  for (int i = 0; i < 4; ++i) {
    const std::string& f = fields[static_cast<std::size_t>(i)];
    auto r = std::from_chars(f.data(), f.data() + f.size(), values[i]);
    // from_chars stops at the first character it cannot use; comparing r.ptr with the field's end
    // makes "12x" fail instead of reading as 12.
    if (r.ec != std::errc() || r.ptr != f.data() + f.size() || f.empty()) return false;
  }
  out = GameTimeData{values[0], values[1], values[2], values[3]};
  return true;
}

void SDateManager::CheckInit() {
  if (_isInit) return;
  _isInit = true;
  GameTimeData loaded;
  if (!DecodeRecord(eng::Prefs::GetString(SaveKey), loaded)) {
    eng::Log::error("Stored game time record \"" + SaveKey + "\" is unreadable; starting from defaults");
    loaded = GameTimeData{};
  }
  _data = InRange(loaded);
  if (_data.createTime == 0) _data.createTime = Util::localTimeStamp();
  // The stored time stands for the last save, so the first answer of this run yields the time
  // spent away, and a midnight passed meanwhile counts as a new day.
  _lastSaveTime = _data.time;
  _nextNewDay = GetNextNewDayWithLocalTime(_data.time);
}

// A bad `time` falls back to the default, which equals kMinValidTime, so SetCurrentTime then
// treats the record as a first run. The other three take the nearest allowed value: a playTime of
// -5 becomes 0.
SDateManager::GameTimeData SDateManager::InRange(const GameTimeData& d) {
  // Times the clock can show; anything else would overflow the day and offline sums.
  const auto latest = static_cast<std::int64_t>(eng::DeviceClock::kLatestUtc);
  GameTimeData out = d;
  if (out.time < kMinValidTime || out.time > latest) out.time = GameTimeData{}.time;
  out.createTime = std::clamp<std::int64_t>(out.createTime, 0, latest);
  out.playTime = std::clamp<std::int64_t>(out.playTime, 0, latest);
  out.loginTime = std::clamp<std::int64_t>(out.loginTime, 0, latest);
  if (out.time != d.time || out.createTime != d.createTime || out.playTime != d.playTime ||
      out.loginTime != d.loginTime)
    eng::Log::error("Stored game time record \"" + SaveKey + "\" holds times out of range (" +
                    std::to_string(d.time) + "," + std::to_string(d.createTime) + "," + std::to_string(d.playTime) +
                    "," + std::to_string(d.loginTime) + "); brought into range");
  return out;
}

// A 3 s stall adds only 0.5. Less than 1 is left after each step, so the sum stays under 1.5 and
// one tick per frame is enough.
void SDateManager::Update() {
  _secondTickInterval += std::min(eng::Time::unscaledDeltaTime(), 0.5f);
  if (_secondTickInterval >= 1) {
    _secondTickInterval -= 1;
    OnSecondTick();
  }
}

void SDateManager::OnSecondTick() {
  // Both tests are needed: a non-zero answer sets _requestTimeOk even when SetCurrentTime refuses
  // it and _curTime stays 0.
  if (_requestTimeOk && _curTime != 0) {
    if (_data.playTime < static_cast<std::int64_t>(eng::DeviceClock::kLatestUtc)) _data.playTime += 1;
    SetCurrentTime(_curTime + 1);
  }
  _requestPassTime += 1;
  if (_requestInterval <= _requestPassTime) {
    _requestPassTime = 0;
    RequestTime();
    // Worked out after the request, which raises the count: unanswered, the first request gives 1
    // s and the second 2 s.
    _requestInterval = CalcRequestTimeInterval();
  }
  _saveInterval -= 1;
  if (_saveInterval <= 0 && _isDirty) {
    _saveInterval = 1;
    SaveData();
  }
}

// Count 5 gives 25 × 0.3 + 1 = 8.5, cut to 8; from count 15 (68.5) the cap of 60 holds.
float SDateManager::CalcRequestTimeInterval(int count) {
  if (count == 0) return 0;
  const float raw = static_cast<float>(count) * static_cast<float>(count) * 0.3f + 1.0f;
  return std::min(static_cast<float>(static_cast<int>(raw)), 60.0f);
}

float SDateManager::CalcRequestTimeInterval() const { return CalcRequestTimeInterval(_requestCount); }

void SDateManager::SendGetTimeRequest() {
  _requestPassTime = 0;
  _requestInterval = CalcRequestTimeInterval();
}

void SDateManager::RequestTime() {
  _requestCount += 1;
  Util::LogDebug("DateManager", "requestTime:" + std::to_string(_requestCount), "interval:" + num(_requestInterval));
  const auto impls = _requestServerTimeImpl;  // the answer may come inside the call
  for (const auto& [key, fn] : impls)
    if (fn) fn();
}

void SDateManager::OnTimeResponse(std::int64_t t) {
  if (Util::IsLog)
    Util::LogDebug("DateManager", "OnTimeResponse:" + std::to_string(t) + ", curTime:" + dateText(t) +
                                      ", nextNewDate:" + dateText(_nextNewDay) + ",ct:" + std::to_string(t) +
                                      ", nt:" + std::to_string(_nextNewDay) +
                                      ", requestCount:" + std::to_string(_requestCount));
  if (t == 0) return;
  // An answer jumps past the quick retries: success on the first request makes the count 11, and
  // 121 × 0.3 + 1 = 37.3 gives 37 s until the next.
  if (_requestCount <= 9) _requestCount += 10;
  _requestInterval = CalcRequestTimeInterval();
  _requestPassTime = 0;
  _requestTimeOk = true;
  SetCurrentTime(t);
}

void SDateManager::SetCurrentTime(std::int64_t t) {
  if (t < kMinValidTime || t > static_cast<std::int64_t>(eng::DeviceClock::kLatestUtc)) return;
  // Local ticks may have run ahead of the source, so an earlier answer is dropped. A _curTime of 0
  // means unknown and skips this test.
  if (_curTime != 0 && t < _curTime) return;
  // No real time was ever recorded, so the gap since the default must not count as offline time.
  if (_data.time == kMinValidTime) _lastSaveTime = t;
  if (_data.createTime == 0) _data.createTime = _data.time;
  // Measured before SaveData moves _lastSaveTime. A last save at 1700000000 and t = 1700000030
  // give 30, which also makes a save due at once.
  _offlineTime = t - _lastSaveTime;
  const bool saveDue = _offlineTime >= 10 || _curTime == 0;
  if (_offlineTime >= 10 && Util::IsLog)
    Util::LogDebug("DateManager", " set offline time:" + std::to_string(_offlineTime));
  _curTime = t;
  _data.time = t;
  _isDirty = true;
  _countdownNewDay = _nextNewDay - t;
  bool dayChanged = false;
  if (t >= _nextNewDay) {
    if (Util::IsLog)
      Util::LogDebug("DateManager", "NewDay curTime:" + dateText(_curTime) + ", nextNewDay:" + dateText(_nextNewDay) +
                                        ", offlineTime:" + std::to_string(_offlineTime));
    _nextNewDay = GetNextNewDayWithLocalTime(_curTime);
    _countdownNewDay = _nextNewDay - _curTime;
    if (Util::IsLog) Util::LogDebug("DateManager", "NextNewDay Time:" + dateText(_nextNewDay));
    SaveData();
    dayChanged = true;
  } else if (saveDue) {
    SaveData();
  }
  // Walking a copy lets a listener add or remove slots. The new day is announced last, after its
  // midnight has been moved on and saved.
  const auto updates = _onTimeUpdateCallback;
  for (const auto& [key, fn] : updates)
    if (fn) fn(_curTime);
  if (dayChanged) OnNewDay();
}

void SDateManager::OnNewDay() {
  const auto callbacks = _onNewDayCallback;
  for (const auto& [key, fn] : callbacks)
    if (fn) fn();
}

void SDateManager::SaveData() {
  _lastSaveTime = _data.time;
  eng::Prefs::SetString(SaveKey, EncodeRecord(_data));
  SDataManager::NeedFlushData();
  _isDirty = false;
  _saveInterval = 1;
}

std::int64_t SDateManager::GetNextNewDayWithLocalTime(std::int64_t secondTick) {
  // From the local calendar date, so zones west of UTC and half-hour zones get their own
  // midnight too; mktime normalises the day after the last of a month.
  eng::LocalDateTime local = eng::DeviceClock::toLocal(secondTick);
  // 31 January 15:00 asks for day 32, which becomes 1 February 00:00.
  eng::LocalDateTime nextMidnight{local.year, local.month, local.day + 1, 0, 0, 0};
  std::int64_t next = eng::DeviceClock::fromLocal(nextMidnight);
  if (next <= secondTick) next = secondTick + 86400;  // never in the past, whatever the zone rules
  return next;
}

// Local ticks do not cover the time away, so they stop until a new answer is accepted. With
// _curTime at 0 that answer may be earlier than the old time and is saved at once; the count of 0
// brings back the short retry intervals.
void SDateManager::EnterForeground() {
  _requestCount = 0;
  _curTime = 0;
  _requestTimeOk = false;
  RequestTime();
}

void SDateManager::AddRequestServerTimeImpl(const void* key, std::function<void()> cb) {
  putSlot(_requestServerTimeImpl, key, std::move(cb));
}
void SDateManager::RemoveRequestServerTimeImpl(const void* key) { dropSlot(_requestServerTimeImpl, key); }
void SDateManager::AddTimeUpdateCallback(const void* key, std::function<void(std::int64_t)> cb) {
  putSlot(_onTimeUpdateCallback, key, std::move(cb));
}
void SDateManager::RemoveTimeUpdateCallback(const void* key) { dropSlot(_onTimeUpdateCallback, key); }
void SDateManager::AddNewDayCallback(const void* key, std::function<void()> cb) {
  putSlot(_onNewDayCallback, key, std::move(cb));
}
void SDateManager::RemoveNewDayCallback(const void* key) { dropSlot(_onNewDayCallback, key); }
