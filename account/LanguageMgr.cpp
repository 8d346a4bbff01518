/*
 * Binds views to rows of the language table and writes the current language's cell into them. Init
 * reads the stored code and the table once; AddObserver then walks a view tree, records each text
 * that belongs to a row and has RefreshText fill in those not yet in the current language. Both
 * ways of choosing a language store the code first and then run OnLanguageChanged: font, texts,
 * listeners. Observed entries keep raw pointers into _rows, so that vector must not grow or be
 * reordered after loading.
 */
#include "account/LanguageMgr.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/pkgui/UIContainer.h"
#include "engine/pkgui/UITextField.h"
#include "framework/shell/PlayerPrefsMgr.h"
#include "framework/util/Util.h"
#include "sdk/bridge/Sdk.h"

namespace Language2 {

namespace {
using ojson = nlohmann::ordered_json;

// Owns the single manager. The first call also registers a reset hook, once per process, that
// destroys the manager; the next Instance() then builds a new one, which reads the table again.
std::unique_ptr<LanguageMgr>& holder() {
  static std::unique_ptr<LanguageMgr> mgr;
  static const bool hooked = [] {
    eng::Engine::addResetHook([] { holder().reset(); });
    return true;
  }();
  (void)hooked;
  return mgr;
}

// An empty string counts as blank, since all_of holds for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which UTF-8 bytes can be in a plain
// char.
bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Empty parts in the middle are kept, a trailing one is not: "a##b#" gives "a", "" and "b". An
// empty string gives no parts at all.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) out.push_back(part);
  return out;
}

// "fr_CA.UTF-8@euro" -> "fr-ca"; "C" and "POSIX" -> "".
std::string localeToCode(std::string value) {
  // The suffix is cut before the comparison, so "C.UTF-8" also counts as "C". Without a suffix the
  // search gives npos and substr keeps the whole value.
  value = value.substr(0, value.find_first_of(".@"));
  if (value == "C" || value == "POSIX") return "";
  std::replace(value.begin(), value.end(), '_', '-');
  return lower(value);
}

// Compares whole parts: a row keyed "ok#cancel" has "ok" and "cancel", but not "can".
bool rowHasKey(const ojson& row, const std::string& key) {
  auto it = row.find(LanguageMgr::TextKey);
  if (it == row.end() || !it->is_string()) return false;
  const auto keys = split(it->get<std::string>(), LanguageMgr::Spilit);
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

// Descends one level per name and takes the first child that matches. An empty path gives none.
// The shared pointer in node keeps the current level alive while the raw pointer at is used,
// because children() may return views made just for that call.
std::shared_ptr<LanguageView> LanguageView::childAt(const std::string& dottedPath) const {
  std::shared_ptr<LanguageView> node;
  const LanguageView* at = this;
  for (const std::string& name : split(dottedPath, '.')) {
    std::shared_ptr<LanguageView> next;
    for (const auto& child : at->children())
      if (child && child->name() == name) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    node = next;
    at = node.get();
  }
  return node;
}

// The address is stored apart from the reference so that identity() stays the same after the
// object is gone; the observer map is keyed by it and must still find the entry.
PkgUiView::PkgUiView(eng::pkgui::UIObject* object) : _object(object), _id(object) {}

std::shared_ptr<LanguageView> PkgUiView::Of(eng::pkgui::UIObject* object) {
  return object ? std::make_shared<PkgUiView>(object) : nullptr;
}

// The accessors go through here on each call, so a view whose object is gone or disposed reads as
// empty strings, no children and Kind::Other, and writes to it do nothing.
eng::pkgui::UIObject* PkgUiView::live() const {
  eng::pkgui::UIObject* o = _object.get();
  return o && !o->isDisposed() ? o : nullptr;
}

LanguageView::Kind PkgUiView::kind() const {
  eng::pkgui::UIObject* o = live();
  // The input test comes first: an object that passes both text tests must count as an input,
  // whose prompt is translated instead of its text.
  if (dynamic_cast<eng::pkgui::UITextInput*>(o)) return Kind::TextInput;
  if (dynamic_cast<eng::pkgui::UITextField*>(o)) return Kind::TextField;
  if (dynamic_cast<eng::pkgui::UIContainer*>(o)) return Kind::Component;
  return Kind::Other;
}

std::string PkgUiView::name() const {
  eng::pkgui::UIObject* o = live();
  return o ? o->name : std::string();
}

bool PkgUiView::isDisposed() const { return live() == nullptr; }

// Wraps the children anew on each call, so two views of the same child are different pointers;
// compare them by identity(). A null child becomes a null entry, which callers have to skip.
std::vector<std::shared_ptr<LanguageView>> PkgUiView::children() const {
  std::vector<std::shared_ptr<LanguageView>> out;
  if (auto* c = dynamic_cast<eng::pkgui::UIContainer*>(live()))
    for (const auto& child : c->children()) out.push_back(Of(child.get()));
  return out;
}

std::string PkgUiView::text() const {
  eng::pkgui::UIObject* o = live();
  return o ? o->text() : std::string();
}

void PkgUiView::setText(const std::string& t) {
  if (eng::pkgui::UIObject* o = live()) o->setText(t);
}

std::string PkgUiView::promptText() const {
  auto* input = dynamic_cast<eng::pkgui::UITextInput*>(live());
  return input ? input->promptText : std::string();
}

void PkgUiView::setPromptText(const std::string& t) {
  if (auto* input = dynamic_cast<eng::pkgui::UITextInput*>(live())) input->promptText = t;
}

std::string PkgUiView::icon() const {
  eng::pkgui::UIObject* o = live();
  return o ? o->icon() : std::string();
}

void PkgUiView::setIcon(const std::string& t) {
  if (eng::pkgui::UIObject* o = live()) o->setIcon(t);
}

LanguageMgr& LanguageMgr::Instance() {
  auto& mgr = holder();
  if (!mgr) mgr = std::make_unique<LanguageMgr>();
  return *mgr;
}

void LanguageMgr::Init() {
  if (_hadInit) return;
  _hadInit = true;
  _languageKey = PlayerPrefsMgr::GetString(SaveKey, "");
  loadTable();
}

void LanguageMgr::loadTable() {
  const std::string file = eng::Resources::displayName(TableName + ".json");
  std::ifstream in(eng::Resources::path(TableName + ".json"));
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    // The arguments turn exceptions off and allow comments in the file: malformed JSON comes back
    // as a discarded value, which the next check catches.
    ojson table = ojson::parse(text.str(), nullptr, false, true);
    if (table.is_discarded() || !table.is_array()) {
      eng::Log::error(file + ": the language table is not a JSON array of rows; English only");
    } else {
      for (auto& r : table)
        if (r.is_object()) _rows.push_back(std::move(r));
    }
  }
  // Indexing starts after the last row is stored. A row 3 keyed "Shop.title#ok" maps both keys to
  // 3 and lists "Shop.title" under "Shop", where RegisterObserver looks up paths by view name. A
  // key ending in its first dot has no path and goes into the dictionary only.
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    auto keys = _rows[i].find(TextKey);
    if (keys == _rows[i].end() || !keys->is_string() || blank(keys->get<std::string>())) continue;
    for (const std::string& key : split(keys->get<std::string>(), Spilit)) {
      const auto dot = key.find('.');
      if (dot != std::string::npos && dot + 1 < key.size()) _textKeyList[key.substr(0, dot)].push_back(key);
      _languageConfigDict[key] = i;  // a later row wins
    }
  }
  // The columns of this row define the supported codes, so a language without a cell here cannot
  // be chosen even if other rows translate it. A name that is not a string is replaced by the
  // code.
  if (const ojson* names = row(LanguageName)) {
    for (const auto& [code, name] : names->items())
      if (code != TextKey) _supportTypes.emplace_back(code, name.is_string() ? name.get<std::string>() : code);
  } else if (!_rows.empty()) {
    eng::Log::error(file + ": the language table has no \"" + LanguageName + "\" row; English only");
  }
  if (_languageConfigDict.count(TextFont)) _fontRow = _languageConfigDict[TextFont];
  // Keeps the list non-empty whatever the table held; SwitchLanguage_Test divides by its size.
  if (_supportTypes.empty()) {
    _supportTypes = {{DefaultLanguageKey, "English"}};
    return;
  }
  if (Util::IsLog) {
    for (std::size_t i = 0; i < _rows.size(); ++i) {
      // The font row may lack cells: RefreshDefaultFont then falls back to the package's initial
      // font.
      if (_fontRow && *_fontRow == i) continue;
      auto keys = _rows[i].find(TextKey);
      const std::string key = keys != _rows[i].end() && keys->is_string() ? keys->get<std::string>() : "";
      for (const auto& [code, name] : _supportTypes)
        if (!cell(_rows[i], code)) eng::Log::error("LoadLanguageConfigError:" + key + ", miss:" + code);
    }
  }
}

// Applies no font itself; the language's font is set by the next RefreshDefaultFont.
void LanguageMgr::SetUi(std::shared_ptr<LanguageUi> ui) {
  _ui = std::move(ui);
  // The font the package had before any language changed it.
  _initDefaultFont = _ui ? _ui->defaultFont() : std::string();
}

const ojson* LanguageMgr::row(const std::string& key) const {
  auto it = _languageConfigDict.find(key);
  return it == _languageConfigDict.end() ? nullptr : &_rows[it->second];
}

// Nullopt means the cell is absent or not a string, while an empty cell is returned as "".
// RefreshText treats the two differently.
std::optional<std::string> LanguageMgr::cell(const ojson& row, const std::string& code) {
  auto it = row.find(code);
  if (it == row.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

bool LanguageMgr::isSupported(const std::string& code) const {
  return std::any_of(_supportTypes.begin(), _supportTypes.end(), [&](const auto& p) { return p.first == code; });
}

std::string LanguageMgr::DeviceLanguageCode() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return localeToCode(value);  // the first one set decides, as for programs
  }
  return localeToCode(Sdk::GetSysLanguageCode());
}

// Not a plain getter: when the held code is blank or unsupported it picks one, stores it and runs
// OnLanguageChanged, so a first call can rewrite views and notify listeners.
std::string LanguageMgr::curLanguageKey() {
  LanguageMgr& m = Instance();
  m.Init();
  if (!blank(m._languageKey) && m.isSupported(m._languageKey)) return m._languageKey;
  std::string code = DefaultLanguageKey;
  bool fromDevice = false;
  const std::string device = DeviceLanguageCode();
  if (!blank(device)) {
    // "pt-br" is tried whole, then as its language "pt".
    for (const std::string& candidate : {device, device.substr(0, device.find('-'))})
      if (m.isSupported(candidate)) {
        code = candidate;
        fromDevice = true;
        break;
      }
  }
  // Set before the change is announced, because the refreshes below read _languageKey and
  // listeners should see the new code.
  m._languageKey = code;
  PlayerPrefsMgr::SetString(SaveKey, code);
  PlayerPrefsMgr::Save();
  m.OnLanguageChanged();
  Util::LogDebug(TAG, "GameLanguage First Set --> " + code, std::string("Type=") + (fromDevice ? "Device" : "Default"));
  return code;
}

void LanguageMgr::setCurLanguageKey(const std::string& code) {
  LanguageMgr& m = Instance();
  m.Init();
  // Choosing the current code again ends here, with no save, refresh or event.
  if (code == m._languageKey) return;
  if (!m.isSupported(code)) {
    eng::Log::error("GameLanguage This language is not supported: " + code);
    return;
  }
  Util::LogDebug(TAG, "GameLanguage change --> " + code);
  m._languageKey = code;
  PlayerPrefsMgr::SetString(SaveKey, code);
  PlayerPrefsMgr::Save();
  m.OnLanguageChanged();
}

const std::vector<std::pair<std::string, std::string>>& LanguageMgr::supportTypes() {
  LanguageMgr& m = Instance();
  m.Init();
  return m._supportTypes;
}

// Expects _languageKey to hold the new code already. Listeners come last, so they find the font
// and the observed texts switched.
void LanguageMgr::OnLanguageChanged() {
  RefreshDefaultFont();
  RefreshText();
  _listener.EmitEvent(EventType::OnLanguageChange);
}

std::string LanguageMgr::curLanguageName() {
  const std::string code = curLanguageKey();
  for (const auto& [c, name] : _supportTypes)
    if (c == code) return name;
  return code;
}

bool LanguageMgr::IsRTLText() { return lower(curLanguageKey()).find("ar") != std::string::npos; }

std::optional<std::string> LanguageMgr::GetTextByKey(const std::string& textKey) {
  Init();
  if (blank(textKey)) return std::nullopt;
  const ojson* r = row(textKey);
  if (!r || !rowHasKey(*r, textKey)) return std::nullopt;
  // Asking for the current language may settle it first, with the refresh that brings;
  // GetLanguageText reads _languageKey as it stands instead.
  return cell(*r, curLanguageKey());
}

// Writes once and does not observe the field, so the caller has to call it again after a language
// change.
void LanguageMgr::SetText(LanguageView& textField, const std::string& textKey) {
  textField.setText(GetTextByKey(textKey).value_or(textKey));
  if (textField.isLeftAligned() && IsRTLText()) textField.alignRight();
}

std::string LanguageMgr::GetLanguageText(const std::string& key) {
  LanguageMgr& m = Instance();
  m.Init();
  const ojson* r = m.row(key);
  if (r)
    if (auto text = cell(*r, m._languageKey)) return *text;
  eng::Log::warning(std::string(r ? "the key has no text in this language" : "the key is not in the language table") +
                    "，key=" + key + "，_languageKey=" + m._languageKey);
  return key;
}

void LanguageMgr::SwitchLanguage_Test() {
  LanguageMgr& m = Instance();
  const std::string current = curLanguageKey();
  const auto& types = m._supportTypes;
  auto it = std::find_if(types.begin(), types.end(), [&](const auto& p) { return p.first == current; });
  // With three languages and the last one current, (2 + 1) % 3 gives 0, the first. A code that is
  // not in the list also leads to the first.
  const std::size_t next = it == types.end() ? 0 : (static_cast<std::size_t>(it - types.begin()) + 1) % types.size();
  setCurLanguageKey(types[next].first);
}

// RefreshText runs over the whole map, but entries already in the current language are skipped, so
// in effect the newly found views are filled. The main scene is held weakly, for font refreshes.
void LanguageMgr::AddObserver(const std::shared_ptr<LanguageView>& view, bool isMainScene) {
  LanguageMgr& m = Instance();
  m.Init();
  if (!view || view->isDisposed()) return;
  m.RegisterObserver(view);
  m.RefreshText();
  if (isMainScene) m._scene = view;
}

// Removes the entry of this very view; entries made for its descendants stay until those are
// disposed.
void LanguageMgr::RemoveObserver(const std::shared_ptr<LanguageView>& view) {
  LanguageMgr& m = Instance();
  m.Init();
  if (view) m._observerDict.erase(view->identity());
}

// A disposed entry does not count: a new object may have been created at the same address, and it
// has to be registered afresh.
bool LanguageMgr::isObserved(const LanguageView* view) const {
  auto it = _observerDict.find(view->identity());
  return it != _observerDict.end() && !it->second.view->isDisposed();
}

// Assignment replaces an old entry under the same identity. The empty currentKey makes the next
// RefreshText write the view.
void LanguageMgr::observe(const std::shared_ptr<LanguageView>& view, const ojson* config) {
  _observerDict[view->identity()] = Observed{view, ConfigItem{"", config}};
}

// Finds texts in two ways. Keys with a path are resolved from the view's name or its scene
// object's: for a view "Shop", the key "Shop.panel.title" binds the child at "panel.title". After
// that the tree is walked and a child is bound when what it shows is itself a key.
void LanguageMgr::RegisterObserver(const std::shared_ptr<LanguageView>& view) {
  if (!view || view->isDisposed()) return;
  for (const std::string& prefix : {view->name(), view->sceneObjectName()}) {
    auto list = _textKeyList.find(prefix);
    if (prefix.empty() || list == _textKeyList.end()) continue;
    for (const std::string& key : list->second) {
      auto child = view->childAt(key.substr(key.find('.') + 1));
      const ojson* r = row(key);
      if (child && r && (child->kind() == LanguageView::Kind::TextField || child->kind() == LanguageView::Kind::TextInput))
        observe(child, r);
    }
  }
  for (const auto& child : view->children()) {
    // Skipping observed children keeps a binding made by path from being replaced by a match on
    // the child's text, and keeps currentKey, so the view is not written again needlessly.
    if (!child || child->isDisposed() || isObserved(child.get())) continue;
    switch (child->kind()) {
      case LanguageView::Kind::TextInput:
        // Inputs are matched by their prompt, the same property RefreshText writes.
        if (const ojson* r = row(child->promptText())) observe(child, r);
        break;
      case LanguageView::Kind::TextField:
        if (const ojson* r = row(child->text())) observe(child, r);
        break;
      case LanguageView::Kind::ImageLoader:
        // A loader holding a component is searched like a container; otherwise its icon address is
        // looked up as a key.
        if (auto held = child->heldComponent()) RegisterObserver(held);
        else if (const ojson* r = row(child->icon())) observe(child, r);
        break;
      default:
        RegisterObserver(child);
        break;
    }
  }
}

void LanguageMgr::RefreshText() {
  for (auto it = _observerDict.begin(); it != _observerDict.end();) {
    std::shared_ptr<LanguageView> view = it->second.view;
    if (view->isDisposed()) {
      it = _observerDict.erase(it);  // a disposed view leaves the map
      continue;
    }
    ConfigItem& item = it->second.item;
    // Advanced before the checks below, so that each continue moves on by exactly one entry. The
    // reference to item stays valid, as it points into the map and not at the iterator.
    ++it;
    if (item.currentKey == _languageKey || !item.config) continue;
    const auto text = cell(*item.config, _languageKey);
    // Without a cell the view keeps its present text and currentKey stays as it was, so later
    // refreshes try again. An empty cell also leaves the text alone, but is marked as applied.
    if (!text) continue;
    item.currentKey = _languageKey;
    if (text->empty()) continue;
    switch (view->kind()) {
      case LanguageView::Kind::TextInput: view->setPromptText(*text); break;
      case LanguageView::Kind::TextField: view->setText(*text); break;
      case LanguageView::Kind::ImageLoader: view->setIcon(*text); break;
      default: break;
    }
  }
}

// A language without a font cell returns to the font found by SetUi: with "Base" at first and
// "Wide" for one language, switching there sets "Wide" and leaving for a language without a font
// sets "Base" again.
void LanguageMgr::RefreshDefaultFont() {
  if (!_ui) return;
  std::string font;
  if (_fontRow) font = cell(_rows[*_fontRow], _languageKey).value_or("");
  const std::string current = _ui->defaultFont();
  if (!font.empty() && font == current) return;  // already the language's font: kept
  const std::string chosen = font.empty() ? _initDefaultFont : font;
  if (chosen == current) return;
  _ui->setDefaultFont(chosen);
  if (auto scene = _scene.lock()) RefreshFont(scene);
  RefreshFont(_ui->root());
  Util::LogDebug(TAG, "LanguageMgr 刷新默认字体=" + chosen);
}

// Must run after setDefaultFont, since it compares with the new default: only texts whose format
// names that font have it applied again. The view passed in is not reformatted itself, just its
// descendants; a loader without a component ends at the null check.
void LanguageMgr::RefreshFont(const std::shared_ptr<LanguageView>& view) {
  if (!view || view->isDisposed() || !_ui) return;
  const std::string font = _ui->defaultFont();
  for (const auto& child : view->children()) {
    if (!child || child->isDisposed()) continue;
    switch (child->kind()) {
      case LanguageView::Kind::TextField:
      case LanguageView::Kind::TextInput:
        if (child->font() == font) child->reapplyTextFormat();
        break;
      case LanguageView::Kind::ImageLoader:
        RefreshFont(child->heldComponent());
        break;
      default:
        RefreshFont(child);
        break;
    }
  }
}

void LanguageMgr::InitTestModeBtn() {
  if (!Util::IsTestMode) {
    if (Util::IsLog) Util::LogDebug("InitTestModeBtn", "测试模式没开-不创建按钮");
    return;
  }
  // The button stands on the packaged UI's top layer, which this build does not have yet.
  eng::Log::warning("InitTestModeBtn: no top UI layer in this build; the language test button is not made");
}

// Erases disposed entries before counting, so it changes the map and must not be called while
// iterating over it.
std::size_t LanguageMgr::observedCount() {
  std::erase_if(_observerDict, [](const auto& e) { return e.second.view->isDisposed(); });
  return _observerDict.size();
}

}  // namespace Language2
