/*
 * Tells the component registry how to fill each UI component from JSON and which of its methods
 * can be reached by name. Plain members are bound by member pointer; enums, rects, option lists
 * and values that must pass through a setter get a reader function instead. Such a reader returns
 * false on bad input, having reported it through the LoadContext. The strings given here are the
 * names scene data uses, so renaming one breaks data written with the old name.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/data/Registry.h"
#include "engine/render/EnumField.h"
#include "engine/render/SpriteRefCodec.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

namespace {

// Adds the fields shared by components derived from Graphic. The builder is taken by non-const
// reference and handed back, so callers keep the result of reg.add in a local and then go on
// chaining their own fields.
template <class T>
TypeBuilder<T>& graphicFields(TypeBuilder<T>& b) {
  return b.field("color", &T::color).field("raycastTarget", &T::raycastTarget);
}

// The same for widgets derived from Selectable. A field added here appears on Button, Toggle,
// InputField and Dropdown alike.
template <class T>
TypeBuilder<T>& selectableFields(TypeBuilder<T>& b) {
  return b.field("interactable", &T::interactable)
      .field("targetGraphic", &T::targetGraphic)
      .field("pressedColor", &T::pressedColor)
      .field("disabledColor", &T::disabledColor);
}

// [x, y, width, height]
bool readRect(Rect& out, const nlohmann::json& v, LoadContext& ctx) {
  // The length must be exactly four; a shorter or longer array fails rather than being padded or
  // cut.
  if (!v.is_array() || v.size() != 4) return ctx.fail("expected [x, y, width, height], got " + jsonKindName(v));
  // Numbers are gathered here first, so a bad third element leaves the caller's rect as it was.
  float f[4];
  for (std::size_t i = 0; i < 4; ++i) {
    // Kept alive for one pass of the loop, so that a failure while reading the element can be
    // reported against its index.
    auto step = ctx.at(i);
    if (!FieldCodec<float>::read(f[i], v[i], ctx)) return false;
  }
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

// ["text", ...] or [{"text": "...", "image": "..."}, ...]
bool readOptions(Dropdown& d, const nlohmann::json& v, LoadContext& ctx) {
  if (!v.is_array()) return failKind(ctx, "an array of options", v);
  // The list is replaced, not extended, so an empty array leaves no options. As the old entries go
  // before the new ones are read, a failure part way leaves just the options read up to then.
  d.options.clear();
  for (std::size_t i = 0; i < v.size(); ++i) {
    auto step = ctx.at(i);
    // Both parts are optional in the object form: {"text": "A"} keeps the default image, and {}
    // adds an option with both at their defaults.
    Dropdown::OptionData o;
    if (v[i].is_string()) {
      o.text = v[i].get<std::string>();
    } else if (v[i].is_object()) {
      for (auto& [k, val] : v[i].items()) {
        auto inner = ctx.at(k);
        if (k == "text") {
          if (!FieldCodec<std::string>::read(o.text, val, ctx)) return false;
        } else if (k == "image") {
          if (!FieldCodec<SpriteRef>::read(o.image, val, ctx)) return false;
        } else {
          // An unknown key is an error rather than ignored, so a misspelt "txt" is reported
          // instead of giving a blank option.
          return ctx.fail("an option takes \"text\" and \"image\", not \"" + k + "\"");
        }
      }
    } else {
      return failKind(ctx, "an option text or {\"text\", \"image\"}", v[i]);
    }
    d.options.push_back(std::move(o));
  }
  return true;
}

}  // namespace

// Each add call registers one component type and returns the builder that the field, fieldFn and
// method calls extend.
void registerUiComponents() {
  Registry& reg = Registry::instance();

  reg.add<Canvas>("Canvas")
      .field("sortingOrder", &Canvas::sortingOrder)
      .fieldFn("renderMode", [](Canvas& c, const nlohmann::json& v, LoadContext& ctx) {
        // The array holds names and no values, so a name's position stands for the enumerator.
        // Here and in the enum readers below, reordering or inserting enumerators needs the same
        // change in the array.
        return readEnumField(c.renderMode, v, ctx,
                             std::array<std::string_view, 3>{"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"});
      });

  reg.add<CanvasScaler>("CanvasScaler")
      .field("referenceResolution", &CanvasScaler::referenceResolution)
      .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .field("scaleFactor", &CanvasScaler::scaleFactor)
      .fieldFn("uiScaleMode", [](CanvasScaler& c, const nlohmann::json& v, LoadContext& ctx) {
        return readEnumField(c.uiScaleMode, v, ctx,
                             std::array<std::string_view, 2>{"ConstantPixelSize", "ScaleWithScreenSize"});
      });

  auto image = reg.add<Image>("Image");
  // Shared fields go in first; the call returns the same builder, so the chain continues with
  // Image's own members.
  graphicFields(image)
      .field("sprite", &Image::sprite)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillAmount", &Image::fillAmount)
      .field("fillClockwise", &Image::fillClockwise)
      .field("preserveAspect", &Image::preserveAspect)
      // "type" names the component itself in scene data, so the image's type is "imageType".
      .fieldFn("imageType",
               [](Image& i, const nlohmann::json& v, LoadContext& ctx) {
                 return readEnumField(i.type, v, ctx,
                                      std::array<std::string_view, 4>{"Simple", "Sliced", "Tiled", "Filled"});
               })
      .fieldFn("fillMethod",
               [](Image& i, const nlohmann::json& v, LoadContext& ctx) {
                 return readEnumField(i.fillMethod, v, ctx,
                                      std::array<std::string_view, 5>{"Horizontal", "Vertical", "Radial90",
                                                                      "Radial180", "Radial360"});
               })
      .method("SetNativeSize", &Image::setNativeSize);

  auto raw = reg.add<RawImage>("RawImage");
  // A Rect is written as a four number array in the data, so it goes through readRect. For
  // example, [0, 0, 2, 1] shows the picture twice side by side.
  graphicFields(raw).field("texture", &RawImage::texture).fieldFn("uvRect", [](RawImage& r, const nlohmann::json& v, LoadContext& ctx) {
    return readRect(r.uvRect, v, ctx);
  });

  auto text = reg.add<Text>("Text");
  graphicFields(text)
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .fieldFn("alignment",
               [](Text& t, const nlohmann::json& v, LoadContext& ctx) {
                 // The anchor names come from a shared table instead of a list written out here.
                 return readEnumField(t.alignment, v, ctx, kTextAnchorNames);
               })
      .fieldFn("horizontalOverflow", [](Text& t, const nlohmann::json& v, LoadContext& ctx) {
        return readEnumField(t.horizontalOverflow, v, ctx, std::array<std::string_view, 2>{"Wrap", "Overflow"});
      });

  auto button = reg.add<Button>("Button");
  selectableFields(button).field("onClick", &Button::onClick).method("Press", &Button::press);

  auto toggle = reg.add<Toggle>("Toggle");
  selectableFields(toggle)
      .field("graphic", &Toggle::graphic)
      .field("group", &Toggle::group)
      .field("onValueChanged", &Toggle::onValueChanged)
      .fieldFn("isOn",
               [](Toggle& t, const nlohmann::json& v, LoadContext& ctx) {
                 // Read into a local and then passed to the setter: a failed read leaves the
                 // toggle unchanged, and a good one goes through Toggle's own code instead of
                 // writing the member directly.
                 bool on = false;
                 if (!FieldCodec<bool>::read(on, v, ctx)) return false;
                 t.setIsOnWithoutNotify(on);
                 return true;
               })
      .method("SetIsOn", &Toggle::setIsOn)
      .method("SetIsOnWithoutNotify", &Toggle::setIsOnWithoutNotify);

  reg.add<ToggleGroup>("ToggleGroup")
      .field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .method("SetAllTogglesOff", &ToggleGroup::setAllTogglesOff);

  auto input = reg.add<InputField>("InputField");
  selectableFields(input)
      .field("characterLimit", &InputField::characterLimit)
      .field("textComponent", &InputField::textComponent)
      .field("placeholder", &InputField::placeholder)
      .field("onValueChanged", &InputField::onValueChanged)
      .field("onEndEdit", &InputField::onEndEdit)
      .fieldFn("text",
               [](InputField& f, const nlohmann::json& v, LoadContext& ctx) {
                 // The text is private in InputField, so it has to go through a setter. The one
                 // without notification is used, as filling in the starting text is not an edit by
                 // the user.
                 std::string s;
                 if (!FieldCodec<std::string>::read(s, v, ctx)) return false;
                 f.setTextWithoutNotify(std::move(s));
                 return true;
               })
      .fieldFn("contentType", [](InputField& f, const nlohmann::json& v, LoadContext& ctx) {
        // Ten names in the declaration order of ContentType: "Password" is at index 7, as
        // ContentType::Password is.
        return readEnumField(f.contentType, v, ctx,
                             std::array<std::string_view, 10>{"Standard", "Autocorrected", "IntegerNumber",
                                                              "DecimalNumber", "Alphanumeric", "Name", "EmailAddress",
                                                              "Password", "Pin", "Custom"});
      });

  auto dropdown = reg.add<Dropdown>("Dropdown");
  selectableFields(dropdown)
      .field("captionText", &Dropdown::captionText)
      .field("onValueChanged", &Dropdown::onValueChanged)
      .field("itemHeight", &Dropdown::itemHeight)
      .field("visibleItems", &Dropdown::visibleItems)
      .field("fontSize", &Dropdown::fontSize)
      .fieldFn("options", readOptions)
      .fieldFn("value",
               [](Dropdown& d, const nlohmann::json& v, LoadContext& ctx) {
                 // Handled like the toggle's state: parsed into a local, then set without
                 // notification.
                 int i = 0;
                 if (!FieldCodec<int>::read(i, v, ctx)) return false;
                 d.setValueWithoutNotify(i);
                 return true;
               })
      .method("Show", &Dropdown::show)
      .method("Hide", &Dropdown::hide)
      .method("SetValue", &Dropdown::setValue);

  reg.add<RectMask2D>("RectMask2D");
  // Mask is registered as a type of its own although it inherits its clipping from RectMask2D,
  // with showMaskGraphic as its one field.
  reg.add<Mask>("Mask").field("showMaskGraphic", &Mask::showMaskGraphic);
  reg.add<Shadow>("Shadow").field("effectColor", &Shadow::effectColor).field("effectDistance", &Shadow::effectDistance);

  // The velocity and the onValueChanged event are not registered, so those two are reached from
  // code and not by a field name in the data.
  reg.add<ScrollRect>("ScrollRect")
      .field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("elasticity", &ScrollRect::elasticity)
      .field("inertia", &ScrollRect::inertia)
      .field("decelerationRate", &ScrollRect::decelerationRate)
      .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .fieldFn("movementType",
               [](ScrollRect& r, const nlohmann::json& v, LoadContext& ctx) {
                 // Three names in the order of MovementType, whose default is Elastic when the
                 // field is absent.
                 return readEnumField(r.movementType, v, ctx,
                                      std::array<std::string_view, 3>{"Unrestricted", "Elastic", "Clamped"});
               })
      .method("SetVerticalNormalizedPosition", &ScrollRect::setVerticalNormalizedPosition)
      .method("StopMovement", &ScrollRect::stopMovement);

  reg.add<EventSystem>("EventSystem").field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace eng
