#pragma once
// A parsed JSON file held in two flat blocks (the nodes, and the texts of strings and keys), for
// the scene and template loaders: a 500-object scene is some 10 000 values, which the JSON
// library's tree makes and frees one allocation at a time.
//
// It reads exactly the JSON the library reads with comments allowed, into the same values: an
// object's members in name order with the last of equal names kept; a number without fraction or
// exponent an unsigned integer, or a signed one when negative, or else (too large) a float. Any
// text it does not take is handed to the library, whose message is the error, or whose tree is
// copied in when it takes what this reader would not.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class JsonDoc;
class LoadContext;

// One value of a JsonDoc, valid while the document lives. The default view is "no value" (what
// find() gives for a missing name); it reads as null.
class JsonView {
 public:
  using value_t = nlohmann::json::value_t;

  JsonView() = default;

  explicit operator bool() const { return node_ != nullptr; }
  value_t type() const;
  bool is_null() const { return type() == value_t::null; }
  bool is_boolean() const { return type() == value_t::boolean; }
  bool is_string() const { return type() == value_t::string; }
  bool is_array() const { return type() == value_t::array; }
  bool is_object() const { return type() == value_t::object; }
  bool is_number_unsigned() const { return type() == value_t::number_unsigned; }
  bool is_number_integer() const { return is_number_unsigned() || type() == value_t::number_integer; }
  bool is_number_float() const { return type() == value_t::number_float; }
  bool is_number() const { return is_number_integer() || is_number_float(); }

  bool boolean() const;
  std::string_view string() const;  // "" unless a string
  double number() const;            // any number as a double; 0 otherwise
  std::int64_t integer() const;     // a signed or unsigned integer (unsigned ones wrap as the library's do)
  std::uint64_t unsignedInteger() const;

  // Arrays and objects: their element count; null: 0; any other value: 1 (as the library counts).
  std::size_t size() const;
  // The array element `i` (i < size()), or the object member `i` in name order.
  JsonView operator[](std::size_t i) const;
  // The object member of that name; no value when missing or not an object.
  JsonView find(std::string_view key) const;
  bool contains(std::string_view key) const { return static_cast<bool>(find(key)); }
  // The member name of an object member view (from items() or operator[]), else "".
  std::string_view key() const;

  // Object members in name order: for (JsonView m : v.members()) m.key(), m ...
  class Range {
   public:
    class iterator {
     public:
      iterator(const JsonDoc* doc, const void* node) : doc_(doc), node_(node) {}
      JsonView operator*() const { return JsonView(doc_, node_); }
      iterator& operator++();
      bool operator==(const iterator& o) const { return node_ == o.node_; }

     private:
      const JsonDoc* doc_;
      const void* node_;
    };
    iterator begin() const { return b_; }
    iterator end() const { return e_; }

   private:
    friend class JsonView;
    Range(iterator b, iterator e) : b_(b), e_(e) {}
    iterator b_, e_;
  };
  // The members of an object, the elements of an array; empty for anything else.
  Range children() const;

  // The value in the JSON library's form (field readers take that).
  nlohmann::json toJson() const;

 private:
  friend class JsonDoc;
  JsonView(const JsonDoc* doc, const void* node) : doc_(doc), node_(node) {}
  const JsonDoc* doc_ = nullptr;
  const void* node_ = nullptr;
};

class JsonDoc {
 public:
  // Parses `text` (comments allowed); nullptr after ctx.fail("bad JSON: ...") on an error.
  static std::shared_ptr<const JsonDoc> parse(std::string_view text, LoadContext& ctx);
  // A copy of a tree of the JSON library.
  static std::shared_ptr<const JsonDoc> fromJson(const nlohmann::json& value);

  JsonView root() const { return JsonView(this, &nodes_[root_]); }

  struct Node {
    std::uint32_t keyOffset = 0;  // member name of an object member, in `texts_`
    std::uint32_t keyLength = 0;
    nlohmann::json::value_t kind = nlohmann::json::value_t::null;
    union {
      bool b;
      std::int64_t i;
      std::uint64_t u;
      double f;
      struct {
        std::uint32_t offset, length;  // string in `texts_`; array/object: first child in `nodes_`, count
      } span;
    };
    Node() : u(0) {}
  };

 private:
  friend class JsonView;
  friend class JsonReader;
  std::vector<Node> nodes_;  // every container's children side by side
  std::size_t root_ = 0;
  std::string texts_;
};

}  // namespace eng
