#pragma once
// The game clock: Unix seconds (UTC) from a time source asked on a back-off schedule, ticked
// locally once per second of real time, with play time, the day change at local midnight, and
// its record "S_GameTimeData" saved every second while the time is known.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class SDateManager {
 public:
  struct GameTimeData {
    std::int64_t time = 1555100000;  // last known Unix seconds
    std::int64_t createTime = 0;     // first start on this device
    std::int64_t playTime = 0;       // seconds of play counted by the clock
    std::int64_t loginTime = 0;      // carried through the record, never changed
  };

  // Answers before this moment (2019-04-12 20:13:20 UTC) are not real times.
  static constexpr std::int64_t kMinValidTime = 1555100000;
  // The record with every time the clock cannot show replaced (time) or clamped (the others),
  // logged once.
  static GameTimeData InRange(const GameTimeData& d);
  static inline const std::string SaveKey = "S_GameTimeData";

  static SDateManager& instance();

  // Loads the record once.
  void CheckInit();
  // Frame step: gathers unscaled time (at most 0.5 s a frame) into at most one second tick.
  void Update();
  // On resume: forget the time and ask for it at once.
  void EnterForeground();
  // The time source's answer in Unix seconds; 0 means no time is known.
  void OnTimeResponse(std::int64_t timeStampSeconds);

  // Callback slots keyed by their owner; adding under a key already present replaces it.
  void AddRequestServerTimeImpl(const void* key, std::function<void()> cb);
  void RemoveRequestServerTimeImpl(const void* key);
  void AddTimeUpdateCallback(const void* key, std::function<void(std::int64_t)> cb);
  void RemoveTimeUpdateCallback(const void* key);
  void AddNewDayCallback(const void* key, std::function<void()> cb);
  void RemoveNewDayCallback(const void* key);
  void OnNewDay();

  // Restarts the request countdown with the interval of the current request count.
  void SendGetTimeRequest();
  // Seconds between requests for the current count: 0 for none, then count² × 0.3 + 1
  // truncated, capped at 60.
  float CalcRequestTimeInterval() const;
  static float CalcRequestTimeInterval(int requestCount);
  // The next local midnight after the moment, in the process's time zone.
  static std::int64_t GetNextNewDayWithLocalTime(std::int64_t secondTick);
  void OnSecondTick();
  void RequestTime();
  // Accepts a time unless it is below kMinValidTime or earlier than the known time.
  void SetCurrentTime(std::int64_t time);
  // Writes the record and asks for a flush of the settings store on this frame.
  void SaveData();

  std::int64_t countdownNewDay() const { return _countdownNewDay; }
  static bool requestTimeOk() { return _requestTimeOk; }
  std::int64_t curTime() const { return _curTime; }
  const GameTimeData& data() const { return _data; }
  int requestCount() const { return _requestCount; }
  float requestInterval() const { return _requestInterval; }
  std::int64_t nextNewDay() const { return _nextNewDay; }
  std::int64_t offlineTime() const { return _offlineTime; }
  bool isInit() const { return _isInit; }

  // The record as stored (Base64 of the four numbers joined by ","), and its reading: an empty
  // text reads as the defaults; false (out unchanged) when the text does not hold four fields
  // or the first four are not all integers.
  static std::string EncodeRecord(const GameTimeData& data);
  static bool DecodeRecord(const std::string& stored, GameTimeData& out);

 private:
  template <class F> using Slots = std::vector<std::pair<const void*, F>>;

  std::int64_t _curTime = 0;
  bool _isInit = false;
  GameTimeData _data;
  std::int64_t _lastSaveTime = 0;
  std::int64_t _nextNewDay = 0;
  int _requestCount = 0;
  std::int64_t _offlineTime = 0;
  bool _isDirty = false;
  int _saveInterval = 0;
  float _requestPassTime = 0;
  float _requestInterval = 0;
  Slots<std::function<void(std::int64_t)>> _onTimeUpdateCallback;
  Slots<std::function<void()>> _onNewDayCallback;
  Slots<std::function<void()>> _requestServerTimeImpl;
  std::int64_t _countdownNewDay = 0;
  static inline bool _requestTimeOk = false;
  float _secondTickInterval = 0;
};
