#pragma once
// What a game-core configuration states about its version.
class ISGameCoreVersion {
 public:
  virtual ~ISGameCoreVersion() = default;
  virtual int GetVersion() const = 0;
  virtual int GetSubVersion() const = 0;
  // The lowest sub-version of an installed configuration that this one may replace.
  virtual int GetMinSubVersion() const = 0;
};
