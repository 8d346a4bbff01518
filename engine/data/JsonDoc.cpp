/*
 * Turns JSON text into one flat array of nodes plus one string of texts, and serves read-only
 * views on them. parse() tries JsonReader first, a loop with its own stack of open containers;
 * when that gives up, the library parses the same text and fromJson() copies its tree. Both routes
 * leave the same layout: a container's children adjacent, an object's sorted by name, which
 * indexing, iteration and the binary search in find() rely on. Nodes refer to children and texts
 * by offset, because both blocks may move while they grow. Views hold plain pointers into the
 * finished document, which is handed out const.
 */
#include "engine/data/JsonDoc.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "engine/data/JsonText.h"
#include "engine/data/LoadContext.h"

namespace eng {

using Node = JsonDoc::Node;
using value_t = nlohmann::json::value_t;

namespace {
// JsonView holds its node as void*, since the nested JsonDoc::Node is not yet declared where the
// view class is defined.
const Node* asNode(const void* p) { return static_cast<const Node*>(p); }

// Bytes that go into a string as they stand: not a quote, backslash, control or non-ASCII byte.
constexpr auto kPlain = [] {
  std::array<bool, 256> t{};
  // 0x7F counts as plain too: JSON bars only the control bytes below 0x20.
  for (int c = 0x20; c < 0x80; ++c) t[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return t;
}();
bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// Reads the JSON the library reads, or gives up (false) on anything else, even where the library
// would take it (a byte-order mark, a NUL byte, a float past the double range either way): the
// caller then asks the library.
class JsonReader {
 public:
  JsonReader(std::string_view text, JsonDoc& doc, std::vector<Node>& pending)
      : p_(text.data()), end_(text.data() + text.size()), doc_(doc), pending_(pending) {
    // Drops nodes left by a read that gave up halfway, but keeps the capacity.
    pending_.clear();
  }

  bool read() {
    // Offsets and counts are 32-bit. Neither the nodes nor the unescaped texts can outnumber the
    // input bytes, so this limit keeps them all in range.
    if (static_cast<std::size_t>(end_ - p_) >= std::numeric_limits<std::uint32_t>::max() / 2) return false;
    // A starting guess of one node per 16 bytes, so 1600 bytes reserve 104; the vector still grows
    // when values are denser.
    doc_.nodes_.reserve(static_cast<std::size_t>(end_ - p_) / 16 + 4);
    Node v;
    if (!skipSpace()) return false;
    // Each turn reads the start of one value. Opening a non-empty container goes round again for
    // its first child, a comma for the next one, so nesting uses open_ and not the call stack.
    for (;;) {
      // A value starts here.
      if (p_ == end_) return false;
      const char c = *p_;
      if (c == '{' || c == '[') {
        const bool object = c == '{';
        ++p_;
        if (!skipSpace()) return false;
        // Empty containers end here, so close() has at least one child to work on. A closer after
        // a comma does not get here: in [1,] the ']' goes to readNumber(), which refuses it.
        if (p_ != end_ && *p_ == (object ? '}' : ']')) {
          ++p_;
          v = Node();
          v.kind = object ? value_t::object : value_t::array;
          v.span = {static_cast<std::uint32_t>(doc_.nodes_.size()), 0};
        } else {
          // The children will be pending_ from this index on; those of the outer containers stay
          // below it.
          open_.push_back({object, static_cast<std::uint32_t>(pending_.size()), 0, 0});
          if (object && !readKey()) return false;
          continue;
        }
      } else if (c == '"') {
        v = Node();
        v.kind = value_t::string;
        if (!readString(v.span.offset, v.span.length)) return false;
      } else if (c == 't' || c == 'f' || c == 'n') {
        if (!readLiteral(v)) return false;
      } else if (!readNumber(v)) {
        return false;
      }
      // The value is complete: it is the root, or goes into the open container, which may close.
      for (;;) {
        if (!skipSpace()) return false;
        if (open_.empty()) {
          if (p_ != end_) return false;
          // Children are stored before their parent, so the root is the last node.
          doc_.root_ = doc_.nodes_.size();
          doc_.nodes_.push_back(v);
          return true;
        }
        // A copy, because pop_back() below removes the entry before close() uses it.
        const Open top = open_.back();
        // The name waited in the open entry while the value was read, however deeply that value
        // nested; nested objects keep their names in entries of their own.
        if (top.object) {
          v.keyOffset = top.keyOffset;
          v.keyLength = top.keyLength;
        }
        pending_.push_back(v);
        if (p_ == end_) return false;
        if (*p_ == ',') {
          ++p_;
          if (!skipSpace()) return false;
          if (top.object && !readKey()) return false;
          break;
        }
        if (*p_ != (top.object ? '}' : ']')) return false;
        ++p_;
        open_.pop_back();
        // The closed container is itself a complete value, so the inner loop goes round again and
        // hands it to its parent. This is how a run such as ]]} unwinds.
        v = close(top);
      }
    }
  }

 private:
  struct Open {
    bool object;
    std::uint32_t start;  // first pending child
    // Name of the member now being read, overwritten by each readKey(); stays 0, 0 for an array.
    std::uint32_t keyOffset, keyLength;
  };

  std::string_view keyOf(const Node& n) const { return {doc_.texts_.data() + n.keyOffset, n.keyLength}; }

  // Moves the open container's children side by side into the document; an object's sorted by
  // name, of equal names the last kept.
  Node close(const Open& o) {
    // Example: {"a":[1,2]} first closes the array, putting 1 and 2 in nodes 0 and 1 and returning
    // span {0, 2}. Closing the object then puts the array in node 2 and returns span {2, 1};
    // read() stores that as node 3, the root.
    Node* first = pending_.data() + o.start;
    Node* last = pending_.data() + pending_.size();
    if (o.object) {
      // Stable insertion sort: objects have a handful of members.
      for (Node* i = first + 1; i < last; ++i) {
        const Node moving = *i;
        // The view points into the texts, which do not change here, so it stays good while nodes
        // shift.
        const std::string_view k = keyOf(moving);
        Node* j = i;
        // Strictly greater: equal names keep their order in the text, which the pass below needs
        // to keep the last one. {"b":1,"a":2,"b":3} sorts to a:2, b:1, b:3 and ends as a:2, b:3.
        while (j > first && keyOf(*(j - 1)) > k) {
          *j = *(j - 1);
          --j;
        }
        *j = moving;
      }
      Node* out = first;
      for (Node* i = first; i < last; ++i) {
        if (i + 1 < last && keyOf(*(i + 1)) == keyOf(*i)) continue;  // a later one of this name follows
        *out++ = *i;
      }
      last = out;
    }
    Node c;
    c.kind = o.object ? value_t::object : value_t::array;
    // Taken before the insert, while the size is still the index of the first child, and after
    // duplicates are gone, so the count is of kept members.
    c.span = {static_cast<std::uint32_t>(doc_.nodes_.size()), static_cast<std::uint32_t>(last - first)};
    doc_.nodes_.insert(doc_.nodes_.end(), first, last);
    // Cuts off just this container's children; its elder siblings and those of its ancestors
    // remain pending.
    pending_.resize(o.start);
    return c;
  }

  // Whitespace and comments; false on a bad comment.
  bool skipSpace() {
    // Goes round again after each comment, as more space or another comment may follow. The end of
    // the text is not an error here; callers check for it where they need a character.
    for (;;) {
      while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
      if (p_ == end_ || *p_ != '/') return true;
      if (end_ - p_ < 2) return false;
      if (p_[1] == '/') {
        p_ += 2;
        while (p_ != end_ && *p_ != '\n' && *p_ != '\r') {
          if (*p_ == '\0') return false;
          ++p_;
        }
      } else if (p_[1] == '*') {
        p_ += 2;
        for (;;) {
          if (p_ == end_ || *p_ == '\0') return false;
          if (*p_ == '*' && end_ - p_ >= 2 && p_[1] == '/') {
            p_ += 2;
            break;
          }
          ++p_;
        }
      } else {
        return false;
      }
    }
  }

  bool readKey() {
    if (p_ == end_ || *p_ != '"') return false;
    // The reference stays valid, since reading a string does not touch open_.
    Open& top = open_.back();
    if (!readString(top.keyOffset, top.keyLength)) return false;
    if (!skipSpace() || p_ == end_ || *p_ != ':') return false;
    ++p_;
    // Leaves p_ at the first character of the value, where the outer loop of read() expects it.
    return skipSpace();
  }

  void appendUtf8(std::uint32_t cp) {
    // cp is at most 0x10FFFF and no surrogate, as readString() sees to. Example: 0x20AC takes the
    // three-byte branch and gives E2 82 AC.
    std::string& t = doc_.texts_;
    if (cp < 0x80) {
      t += static_cast<char>(cp);
    } else if (cp < 0x800) {
      t += static_cast<char>(0xC0 | (cp >> 6));
      t += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      t += static_cast<char>(0xE0 | (cp >> 12));
      t += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      t += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      t += static_cast<char>(0xF0 | (cp >> 18));
      t += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      t += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      t += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  bool readHex4(std::uint32_t& out) {
    // p_ moves only when all four digits are good.
    if (end_ - p_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = hexValue(p_[i]);
      if (h < 0) return false;
      out = out * 16 + static_cast<std::uint32_t>(h);
    }
    p_ += 4;
    return true;
  }

  // A well-formed UTF-8 sequence of two to four bytes at p_ (the library's table); advances.
  bool skipUtf8() {
    // Through unsigned char, as plain char may be signed and bytes from 0x80 up would compare as
    // negative.
    const auto b = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
    // Checks the length before the byte, so a sequence cut off by the end of the text is refused
    // without reading past it.
    const auto cont = [&](std::ptrdiff_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
      return end_ - p_ > i && b(i) >= lo && b(i) <= hi;
    };
    const unsigned char c = b(0);
    std::ptrdiff_t n = 0;
    // The narrowed second-byte ranges shut out overlong forms (after E0 and F0), surrogates (after
    // ED) and code points above 0x10FFFF (after F4). Lead bytes in no branch leave n at 0.
    if (c >= 0xC2 && c <= 0xDF) n = cont(1) ? 2 : 0;
    else if (c == 0xE0) n = cont(1, 0xA0) && cont(2) ? 3 : 0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) n = cont(1) && cont(2) ? 3 : 0;
    else if (c == 0xED) n = cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    else if (c == 0xF0) n = cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    else if (c >= 0xF1 && c <= 0xF3) n = cont(1) && cont(2) && cont(3) ? 4 : 0;
    else if (c == 0xF4) n = cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    if (n == 0) return false;
    p_ += n;
    return true;
  }

  // A string at p_ (on its opening quote), unescaped into the document's texts.
  bool readString(std::uint32_t& offset, std::uint32_t& length) {
    std::string& t = doc_.texts_;
    offset = static_cast<std::uint32_t>(t.size());
    ++p_;
    // Start of the bytes not yet copied. They are appended in one go at a quote or backslash: a\nb
    // appends "a", then the newline, then "b". UTF-8 sequences are checked but stay in the run.
    const char* run = p_;
    for (;;) {
      // Plain characters in a run, then whatever ends it.
      while (p_ != end_ && kPlain[static_cast<unsigned char>(*p_)]) ++p_;
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        t.append(run, p_);
        ++p_;
        break;
      }
      if (c < 0x20) return false;
      if (c < 0x80 && c != '\\') {
        ++p_;
        continue;
      }
      if (c >= 0x80) {
        if (!skipUtf8()) return false;
        continue;
      }
      t.append(run, p_);
      if (end_ - p_ < 2) return false;
      const char e = p_[1];
      p_ += 2;
      switch (e) {
        case '"': t += '"'; break;
        case '\\': t += '\\'; break;
        case '/': t += '/'; break;
        case 'b': t += '\b'; break;
        case 'f': t += '\f'; break;
        case 'n': t += '\n'; break;
        case 'r': t += '\r'; break;
        case 't': t += '\t'; break;
        case 'u': {
          std::uint32_t cp = 0;
          if (!readHex4(cp)) return false;
          // A low surrogate without a high one before it is no character.
          if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!readHex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          appendUtf8(cp);
          break;
        }
        default: return false;
      }
      // The next run starts after the escape, so its raw characters are not copied as well.
      run = p_;
    }
    length = static_cast<std::uint32_t>(t.size() - offset);
    return true;
  }

  bool readLiteral(Node& v) {
    // What follows the word is not looked at here: in "truex" the x is refused by read(), which
    // wants a comma, a closer or the end.
    const auto is = [&](std::string_view word) {
      if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
      p_ += word.size();
      return true;
    };
    v = Node();
    if (is("true")) {
      v.kind = value_t::boolean;
      v.b = true;
    } else if (is("false")) {
      v.kind = value_t::boolean;
      v.b = false;
    } else if (is("null")) {
      v.kind = value_t::null;
    } else {
      return false;
    }
    return true;
  }

  bool readNumber(Node& v) {
    // The JSON grammar is checked by hand first, because from_chars also takes forms JSON forbids,
    // such as "1." or "inf". The caller ensures that p_ is not at the end.
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_) return false;
    // Nothing may follow a leading zero but a fraction or exponent; in "01" the number ends at 0
    // and read() refuses the 1.
    if (*p_ == '0') ++p_;
    else if (*p_ >= '1' && *p_ <= '9')
      while (p_ != end_ && isDigit(*p_)) ++p_;
    else return false;
    bool isFloat = false;
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !isDigit(*p_)) return false;
      while (p_ != end_ && isDigit(*p_)) ++p_;
      isFloat = true;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !isDigit(*p_)) return false;
      while (p_ != end_ && isDigit(*p_)) ++p_;
      isFloat = true;
    }
    v = Node();
    if (!isFloat) {
      // As the library: an integer that does not fit is read as a float.
      if (negative) {
        // On overflow from_chars reports an error and control falls through to the float below:
        // -9223372036854775809 is one too low for int64 and becomes a double.
        if (auto r = std::from_chars(start, p_, v.i); r.ec == std::errc() && r.ptr == p_) {
          v.kind = value_t::number_integer;
          return true;
        }
      } else if (auto r = std::from_chars(start, p_, v.u); r.ec == std::errc() && r.ptr == p_) {
        v.kind = value_t::number_unsigned;
        return true;
      }
    }
    // Out of the double range either way: left to the library (an error past it, a tiny number below).
    if (auto r = std::from_chars(start, p_, v.f); r.ec != std::errc() || r.ptr != p_) return false;
    v.kind = value_t::number_float;
    return true;
  }

  const char* p_;
  const char* end_;
  JsonDoc& doc_;
  std::vector<Node>& pending_;  // kept from one file to the next: no growing it again each time
  std::vector<Open> open_;
};

std::shared_ptr<const JsonDoc> JsonDoc::parse(std::string_view text, LoadContext& ctx) {
  // One buffer per thread, so parses on different threads do not share it.
  static thread_local std::vector<Node> pending;
  auto doc = std::make_shared<JsonDoc>();
  if (JsonReader(text, *doc, pending).read()) return doc;
  // Not taken: the library names the error, or reads what this reader leaves to it.
  auto json = parseJsonText(text, ctx);
  // parseJsonText() has already reported the error through ctx.
  if (!json) return nullptr;
  return fromJson(*json);
}

namespace {
// Writes `value` into nodes[at], its children appended after everything already there.
void copyIn(const nlohmann::json& value, std::size_t at, std::vector<Node>& nodes, std::string& texts) {
  // Built aside and stored last: the recursive calls resize `nodes`, which would leave a reference
  // to nodes[at] dangling.
  Node n;
  n.kind = value.type();
  const auto addText = [&](const std::string& s, std::uint32_t& offset, std::uint32_t& length) {
    offset = static_cast<std::uint32_t>(texts.size());
    length = static_cast<std::uint32_t>(s.size());
    texts += s;
  };
  switch (value.type()) {
    case value_t::boolean: n.b = value.get<bool>(); break;
    case value_t::number_integer: n.i = value.get<std::int64_t>(); break;
    case value_t::number_unsigned: n.u = value.get<std::uint64_t>(); break;
    case value_t::number_float: n.f = value.get<double>(); break;
    case value_t::string: addText(value.get_ref<const std::string&>(), n.span.offset, n.span.length); break;
    case value_t::array:
    case value_t::object: {
      const std::size_t first = nodes.size();
      n.span = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(value.size())};
      // Makes room for all children before any is filled, so they stay adjacent and grandchildren
      // land behind them. [[1],2] has its root at 0, the inner array at 1, the 2 at 2 and the 1 at
      // 3.
      nodes.resize(first + value.size());
      std::size_t i = first;
      if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
          copyIn(member, i, nodes, texts);
          // Must come after copyIn(), which overwrites the whole node, name fields included. The
          // library's object iterates in name order, so find() can search these members too.
          addText(key, nodes[i].keyOffset, nodes[i].keyLength);
          ++i;
        }
      } else {
        for (const auto& element : value) copyIn(element, i++, nodes, texts);
      }
      break;
    }
    default: n.kind = value_t::null; break;  // binary and discarded values do not come from text
  }
  nodes[at] = n;
}
}  // namespace

std::shared_ptr<const JsonDoc> JsonDoc::fromJson(const nlohmann::json& value) {
  auto doc = std::make_shared<JsonDoc>();
  // The root's slot has to exist before copyIn() writes to it. Here the root comes first, while
  // JsonReader puts it last, hence root_.
  doc->nodes_.resize(1);
  doc->root_ = 0;
  copyIn(value, 0, doc->nodes_, doc->texts_);
  return doc;
}

// --- JsonView ---

value_t JsonView::type() const { return node_ ? asNode(node_)->kind : value_t::null; }

bool JsonView::boolean() const { return is_boolean() && asNode(node_)->b; }

std::string_view JsonView::string() const {
  if (!is_string()) return {};
  const Node* n = asNode(node_);
  return {doc_->texts_.data() + n->span.offset, n->span.length};
}

double JsonView::number() const {
  switch (type()) {
    case value_t::number_integer: return static_cast<double>(asNode(node_)->i);
    // Above 2^53 a double cannot hold each integer: 9007199254740993 comes back as
    // 9007199254740992.
    case value_t::number_unsigned: return static_cast<double>(asNode(node_)->u);
    case value_t::number_float: return asNode(node_)->f;
    default: return 0;
  }
}

std::int64_t JsonView::integer() const {
  switch (type()) {
    case value_t::number_integer: return asNode(node_)->i;
    case value_t::number_unsigned: return static_cast<std::int64_t>(asNode(node_)->u);
    // Drops the fraction towards zero: 2.7 gives 2 and -2.7 gives -2.
    case value_t::number_float: return static_cast<std::int64_t>(asNode(node_)->f);
    default: return 0;
  }
}

std::uint64_t JsonView::unsignedInteger() const {
  switch (type()) {
    // Negative values wrap: -1 gives 18446744073709551615.
    case value_t::number_integer: return static_cast<std::uint64_t>(asNode(node_)->i);
    case value_t::number_unsigned: return asNode(node_)->u;
    case value_t::number_float: return static_cast<std::uint64_t>(asNode(node_)->f);
    default: return 0;
  }
}

std::size_t JsonView::size() const {
  switch (type()) {
    case value_t::null: return 0;
    case value_t::array:
    case value_t::object: return asNode(node_)->span.length;
    default: return 1;
  }
}

JsonView JsonView::operator[](std::size_t i) const {
  // The kind is tested first, as `span` shares its storage with the number and boolean fields.
  if ((!is_array() && !is_object()) || i >= asNode(node_)->span.length) return {};
  return JsonView(doc_, &doc_->nodes_[asNode(node_)->span.offset + i]);
}

std::string_view JsonView::key() const {
  // Array elements and the root have name length 0 and so give "" as well.
  if (!node_) return {};
  const Node* n = asNode(node_);
  return {doc_->texts_.data() + n->keyOffset, n->keyLength};
}

JsonView JsonView::find(std::string_view key) const {
  if (!is_object()) return {};
  const Node* n = asNode(node_);
  const Node* first = doc_->nodes_.data() + n->span.offset;
  const Node* last = first + n->span.length;
  const std::string& texts = doc_->texts_;
  // Compares names by bytes, the order in which both ways of building a document leave them.
  const Node* it = std::lower_bound(first, last, key, [&](const Node& m, std::string_view k) {
    return std::string_view(texts.data() + m.keyOffset, m.keyLength) < k;
  });
  // lower_bound stops at the first name not less than `key`, which may be a different one: among a
  // and c, looking for b stops at c.
  if (it == last || std::string_view(texts.data() + it->keyOffset, it->keyLength) != key) return {};
  return JsonView(doc_, it);
}

JsonView::Range::iterator& JsonView::Range::iterator::operator++() {
  // Siblings are adjacent, so the next one is a node further; the cast gives the step its size.
  node_ = asNode(node_) + 1;
  return *this;
}

JsonView::Range JsonView::children() const {
  // Two null positions compare equal, so a loop over them does not run.
  if (!is_array() && !is_object()) return Range({doc_, nullptr}, {doc_, nullptr});
  const Node* first = doc_->nodes_.data() + asNode(node_)->span.offset;
  return Range({doc_, first}, {doc_, first + asNode(node_)->span.length});
}

nlohmann::json JsonView::toJson() const {
  switch (type()) {
    case value_t::boolean: return asNode(node_)->b;
    // The C++ type picks the library's kind, so signed, unsigned and float numbers keep theirs.
    case value_t::number_integer: return asNode(node_)->i;
    case value_t::number_unsigned: return asNode(node_)->u;
    case value_t::number_float: return asNode(node_)->f;
    case value_t::string: return std::string(string());
    case value_t::array: {
      nlohmann::json out = nlohmann::json::array();
      auto& list = out.get_ref<nlohmann::json::array_t&>();
      list.reserve(size());
      for (JsonView e : children()) list.push_back(e.toJson());
      return out;
    }
    case value_t::object: {
      nlohmann::json out = nlohmann::json::object();
      auto& members = out.get_ref<nlohmann::json::object_t&>();
      // Members come in name order: each goes at the end.
      for (JsonView m : children()) members.emplace_hint(members.end(), std::string(m.key()), m.toJson());
      return out;
    }
    // Both JSON null and the "no value" view end up here.
    default: return nullptr;
  }
}

}  // namespace eng
