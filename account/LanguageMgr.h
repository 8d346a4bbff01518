#pragma once
// Translates the texts of packaged-UI views from the language table "language_config", chooses
// the language from the stored choice or the device, switches the default font per language and
// tells its listeners when the language changes. Texts and codes from the table are only ever
// shown, never used as paths or commands.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "framework/core/SEventDispatch.h"

namespace eng::pkgui {
class UIObject;
}

namespace Language2 {

// What the manager needs of one packaged-UI view. Components hold children; text fields and
// text inputs show a text (inputs also a prompt); image loaders show an icon address or hold a
// component.
class LanguageView {
 public:
  enum class Kind { Component, TextField, TextInput, ImageLoader, Other };
  virtual ~LanguageView() = default;

  virtual Kind kind() const = 0;
  virtual std::string name() const = 0;
  // What the view stands for: two views of one object are the same view.
  virtual const void* identity() const { return this; }
  // The name of the scene object the view belongs to ("" for none).
  virtual std::string sceneObjectName() const { return {}; }
  virtual bool isDisposed() const { return false; }
  virtual std::vector<std::shared_ptr<LanguageView>> children() const { return {}; }
  // The descendant at a dotted child path ("panel.title"), or none.
  virtual std::shared_ptr<LanguageView> childAt(const std::string& dottedPath) const;
  virtual std::string text() const { return {}; }
  virtual void setText(const std::string&) {}
  virtual std::string promptText() const { return {}; }
  virtual void setPromptText(const std::string&) {}
  virtual std::string icon() const { return {}; }
  virtual void setIcon(const std::string&) {}
  // The component an image loader shows instead of an image, or none.
  virtual std::shared_ptr<LanguageView> heldComponent() const { return nullptr; }
  // Text fields: the font of their format, applying the format again, and the alignment.
  virtual std::string font() const { return {}; }
  virtual void reapplyTextFormat() {}
  virtual bool isLeftAligned() const { return false; }
  virtual void alignRight() {}
};

// A packaged-UI object as the manager sees it: containers are components, texts and text
// inputs are text fields and inputs. It does not keep the object alive; once the object is
// gone or disposed the view counts as disposed.
class PkgUiView : public LanguageView {
 public:
  explicit PkgUiView(eng::pkgui::UIObject* object);
  // A view of the object, none for none.
  static std::shared_ptr<LanguageView> Of(eng::pkgui::UIObject* object);

  Kind kind() const override;
  std::string name() const override;
  const void* identity() const override { return _id; }
  bool isDisposed() const override;
  std::vector<std::shared_ptr<LanguageView>> children() const override;
  std::string text() const override;
  void setText(const std::string& t) override;
  std::string promptText() const override;
  void setPromptText(const std::string& t) override;
  std::string icon() const override;
  void setIcon(const std::string& t) override;

 private:
  eng::pkgui::UIObject* live() const;

  eng::Ref<eng::pkgui::UIObject> _object;
  const void* _id;
};

// What the manager needs of the packaged UI as a whole: its one default font and its root view.
class LanguageUi {
 public:
  virtual ~LanguageUi() = default;
  virtual std::string defaultFont() const = 0;
  virtual void setDefaultFont(const std::string& font) = 0;
  virtual std::shared_ptr<LanguageView> root() const = 0;
};

class LanguageMgr {
 public:
  enum class EventType { OnLanguageChange = 0 };
  // A view being translated: the language last applied ("" at first) and its table row.
  struct ConfigItem {
    std::string currentKey;
    const nlohmann::ordered_json* config = nullptr;
  };
  // The subscription point of the language-change listeners.
  class Listener {
   public:
    explicit Listener(SEventDispatch<EventType>& d) : _d(d) {}
    void OnLanguageChange(const void* owner, std::function<void()> callback) {
      _d.Add(owner, EventType::OnLanguageChange, std::move(callback));
    }
    void Remove(const void* owner) { _d.Remove(owner); }

   private:
    SEventDispatch<EventType>& _d;
  };

  static inline const std::string TAG = "LanguagePresenter";
  static constexpr char Spilit = '#';
  static inline const std::string TextFont = "textFont";
  static inline const std::string LanguageName = "languageName";
  static inline const std::string TextKey = "textKey";
  static inline const std::string SaveKey = "LanguageMgr_languageKey";
  static inline const std::string DefaultLanguageKey = "en";
  // The table's resource name under the assets folder (".json" added).
  static inline const std::string TableName = "language_config";

  // The one manager (made again after every engine reset).
  static LanguageMgr& Instance();

  // The current language: the stored choice when it is supported, else (once, then stored) the
  // device language when supported, else "en".
  static std::string curLanguageKey();
  // Chooses a supported language, stores it and refreshes every observed view; an unsupported
  // code is logged and changes nothing.
  static void setCurLanguageKey(const std::string& code);
  // Supported codes with their display names, in the table's column order.
  static const std::vector<std::pair<std::string, std::string>>& supportTypes();
  static void AddObserver(const std::shared_ptr<LanguageView>& view, bool isMainScene = false);
  static void RemoveObserver(const std::shared_ptr<LanguageView>& view);
  // The key's text in the stored language; the key itself (with a warning) when there is none.
  static std::string GetLanguageText(const std::string& key);
  // Selects the supported language after the current one, wrapping to the first.
  static void SwitchLanguage_Test();
  // The device's language: LC_ALL, LC_MESSAGES or LANG (the first that is set, "C" and "POSIX"
  // meaning none), else the SDK's answer; lower case, "fr_CA.UTF-8" read as "fr-ca".
  static std::string DeviceLanguageCode();

  // Reads the stored choice and the table, once.
  void Init();
  // Connects the packaged UI (its default font and root view); none leaves fonts alone.
  void SetUi(std::shared_ptr<LanguageUi> ui);
  std::string curLanguageName();
  // Right-to-left: the current code contains "ar".
  bool IsRTLText();
  // The key's text in the current language; nullopt when the key is blank, not in the table or
  // has no text in that language.
  std::optional<std::string> GetTextByKey(const std::string& textKey);
  // Writes the key's text (the key itself when there is none) and right-aligns a left-aligned
  // field for a right-to-left language.
  void SetText(LanguageView& textField, const std::string& textKey);
  void RegisterObserver(const std::shared_ptr<LanguageView>& view);
  void RefreshText();
  void RefreshDefaultFont();
  void RefreshFont(const std::shared_ptr<LanguageView>& view);
  void OnLanguageChanged();
  // The language test button exists only in test mode, on the top UI layer.
  void InitTestModeBtn();

  Listener listener() { return Listener(_listener); }
  bool hadInit() const { return _hadInit; }
  std::size_t observedCount();

 private:
  // Held until the view reports itself disposed (a view of a packaged-UI object does not
  // keep the object alive).
  struct Observed {
    std::shared_ptr<LanguageView> view;
    ConfigItem item;
  };

  const nlohmann::ordered_json* row(const std::string& key) const;
  // The row's cell for a language, when it has one.
  static std::optional<std::string> cell(const nlohmann::ordered_json& row, const std::string& code);
  bool isSupported(const std::string& code) const;
  void observe(const std::shared_ptr<LanguageView>& view, const nlohmann::ordered_json* config);
  bool isObserved(const LanguageView* view) const;
  void loadTable();

  bool _hadInit = false;
  std::string _initDefaultFont;
  std::string _languageKey;
  std::vector<std::pair<std::string, std::string>> _supportTypes;
  std::vector<nlohmann::ordered_json> _rows;
  std::map<std::string, std::size_t> _languageConfigDict;  // key -> row index
  std::map<std::string, std::vector<std::string>> _textKeyList;
  std::map<const void*, Observed> _observerDict;  // by identity()
  std::optional<std::size_t> _fontRow;
  std::shared_ptr<LanguageUi> _ui;
  std::weak_ptr<LanguageView> _scene;
  SEventDispatch<EventType> _listener;
};

}  // namespace Language2

namespace Configure::Tips {

// Where the packaged UI's toast lives, read by the stacking toast.
class TipsConst {
 public:
  static inline const std::string UiPkg = "Common";
  static inline const std::string UiName = "新通用提示";
  static inline const std::string TipsPath = "ui://Common/新通用提示";
  // The toast's vertical position as a share of the screen height.
  static constexpr float TipsHeightPercent = 0.5f;
};

}  // namespace Configure::Tips
