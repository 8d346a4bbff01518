#pragma once
// Base of every dialog: a plain object that shows one page template on the dialog layer. The
// manager creates it (one per class) and opens it; a subclass names its page in OnInit, fills it
// in OnEnter and binds its buttons in InitTouchListener.
//
// Life of a dialog: Open -> InitData (only with arguments), OnInit, OnEnter, InitTouchListener;
// Close -> OnClose, the page's "PageClose" animation on real time (none: at once), OnExit, the
// dialog is unregistered and the page destroyed.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"
#include "engine/ui/Button.h"

class SDialog : public std::enable_shared_from_this<SDialog> {
 public:
  SDialog() = default;
  virtual ~SDialog() = default;
  SDialog(const SDialog&) = delete;
  SDialog& operator=(const SDialog&) = delete;

  // The class's short name, set by the manager when it creates the dialog.
  std::string name;
  // Root of the page instance shown by this dialog; null before SetContentWith succeeds, when the
  // page template is missing, and once the page is destroyed.
  eng::Ref<eng::GameObject> panel;

  // Between Open and Close (false again while the close animation plays).
  bool isOpen() const { return _isOpen; }

  // Opens the dialog; does nothing while it is open. Arguments reach InitData only when at least
  // one is given. Opening again while the close animation runs keeps the dialog registered: the
  // closing page is finished at once (OnExit, destroyed) and the pending close is dropped.
  void Open(const std::vector<std::any>& args = {});
  // Closes the dialog if it is open.
  void Close();

  // Loads the page template `dialogName` and instantiates it on the dialog layer as `panel`.
  // Returns the template, or null when it is missing (logged) or cannot be shown (`panel` stays).
  const eng::Template* SetContentWith(std::string_view dialogName);

  // Binds `callback` to the click of the button on the child of `panel` at `path` (or the given
  // button). With clickInterval > 0, a click within that many seconds of real time after the last
  // accepted click of that button is dropped; the first click always passes. Returns the button,
  // or null (nothing bound) when there is none.
  eng::Button* AddButtonClick(std::string_view path, std::function<void()> callback, float clickInterval = 0);
  eng::Button* AddButtonClick(eng::Button* obj, std::function<void()> callback, float clickInterval = 0);

  virtual void InitData(const std::vector<std::any>& args) { (void)args; }
  // Plays "PageClose" on the page's animator and finishes when its clip has run; finishes at once
  // without an animator, without that clip, or without a page.
  virtual void DoHideAnimation();
  virtual void OnClose() {}
  virtual void OnInit() = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() {}
  virtual void InitTouchListener() = 0;
  // Finishes closing: OnExit, unregisters the dialog (raising OnDialogClose), destroys the page.
  virtual void OnCloseAnimationFinish();

 private:
  // Finishes the close that `closeSerial` started, unless the dialog was opened again meanwhile.
  void FinishPendingClose(unsigned closeSerial);

  bool _isOpen = false;
  bool _closing = false;       // closed, and OnCloseAnimationFinish has not run yet
  unsigned _closeSerial = 0;   // bumped by each Close and each reopen, so a stale timer does nothing
  // Real time (unscaled seconds) of each gated button's last accepted click, keyed by the
  // button's life: a button destroyed and replaced never inherits the old one's time.
  using ClickTimes = std::map<std::weak_ptr<char>, double, std::owner_less<>>;
  std::shared_ptr<ClickTimes> _lastButtonClickTimes;
};
