/*
 * Turns a save record into MessagePack bytes and back. Both directions walk the members that
 * storedMembers gives, so a record is an array in which the position of an element alone tells
 * which member it belongs to. Writer appends to one buffer through overloads that call each other
 * for nested values. For reading, unpackRecord first parses the bytes under limits, then Reader
 * fills a new record from the parsed tree. The number of elements may differ from the number of
 * members, but an element of the wrong type rejects the record.
 */
#include "save/files/message_pack.h"

#include <bit>
#include <msgpack.hpp>
#include <stdexcept>

#include "save/records/record_layout.h"

namespace quarvel {
namespace {

// The parser reserves room for a collection by its declared length, so that must be bounded. Both limits are far
// above what a real save holds.
constexpr std::size_t kMaxElements = 1 << 18;
constexpr std::size_t kMaxDepth = 16;

constexpr std::uint8_t kFloat64Marker = 0xcb;

class Writer {
 public:
  // Needs a new Writer for each record: the buffer is not cleared, so a second call would return
  // the first record's bytes in front of its own.
  template <class T>
  Bytes bytesOf(const T& record) {
    write(record);
    return {buffer_.data(), buffer_.data() + buffer_.size()};
  }

 private:
  // The nil holds the place, so that the members after it keep their positions.
  void write(ReservedKey) { packer_.pack_nil(); }
  void write(bool value) { packer_.pack(value); }
  // Takes the shortest form that holds the value: 5 fills one byte, 300 three.
  void write(int value) { packer_.pack_int32(value); }
  void write(const std::string& text) { packer_.pack(text); }
  void write(const BigDoubleQOR& number) { writeArray(number.num, number.zeroKETA, number.sumKETA); }
  void write(const std::pair<int, int>& pair) { writeArray(pair.first, pair.second); }

  // The library would shorten a whole number to an integer; the format wants float64 always.
  void write(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    char bytes[9] = {static_cast<char>(kFloat64Marker)};
    // Highest byte first, as the format demands: i = 1 shifts by 56 bits, i = 8 by 0. So 1.0
    // becomes cb 3f f0 and six zero bytes.
    for (int i = 1; i <= 8; ++i) bytes[i] = static_cast<char>(bits >> (64 - 8 * i));
    buffer_.write(bytes, sizeof bytes);
  }

  void write(const IntMap& map) {
    packer_.pack_map(static_cast<std::uint32_t>(map.size()));
    for (const auto& [key, value] : map) packer_.pack_int32(key).pack_int32(value);
  }

  // A std::string is a range too, but its own overload is no template and therefore wins.
  template <std::ranges::range List>
  void write(const List& list) {
    packer_.pack_array(static_cast<std::uint32_t>(list.size()));
    for (const auto& element : list) write(element);
  }

  // Nil stands for an absent value, which keeps an absent list apart from an empty one.
  template <class T>
  void write(const std::optional<T>& value) {
    if (value) {
      write(*value);
    } else {
      packer_.pack_nil();
    }
  }

  template <StoredRecord Record>
  void write(const Record& record) {
    std::apply([this](const auto&... members) { writeArray(members...); }, storedMembers(record));
  }

  // The header promises one object per element, so each write must put out exactly one, even for
  // an absent value.
  template <class... Elements>
  void writeArray(const Elements&... elements) {
    packer_.pack_array(sizeof...(elements));
    (write(elements), ...);
  }

  msgpack::sbuffer buffer_;
  msgpack::packer<msgpack::sbuffer> packer_{buffer_};
};

// The library's conversions throw on an element of the wrong type and on an integer out of range.
struct Reader {
  using Object = msgpack::object;

  // The payload is a union, so `via.array` means something only once the type is checked. The span
  // points into the parsed tree and must not outlive it.
  static std::span<const Object> elementsOf(const Object& stored) {
    if (stored.type != msgpack::type::ARRAY) throw msgpack::type_error();
    return {stored.via.array.ptr, stored.via.array.size};
  }

  static void read(const Object&, ReservedKey) {}
  static void read(const Object& stored, bool& value) { stored.convert(value); }
  static void read(const Object& stored, int& value) { stored.convert(value); }
  static void read(const Object& stored, double& value) { stored.convert(value); }

  static void read(const Object& stored, std::string& text) {
    if (stored.is_nil()) return;
    // The library would also turn binary data into a string.
    if (stored.type != msgpack::type::STR) throw msgpack::type_error();
    stored.convert(text);
  }

  static void read(const Object& stored, std::pair<int, int>& pair) {
    const auto elements = elementsOf(stored);
    if (elements.size() != 2) throw msgpack::type_error();
    pair = {elements[0].as<int>(), elements[1].as<int>()};
  }

  // A whole triple is taken as it stands; a shorter form or a mantissa that is not finite is normalised first.
  static void read(const Object& stored, BigDoubleQOR& number) {
    const auto elements = elementsOf(stored);
    const double mantissa = elements.empty() ? 0 : elements[0].as<double>();
    // Comes first, because the stored exponent and digit count then replace what it worked out.
    number.set(mantissa);
    if (elements.size() >= 2) read(elements[1], number.zeroKETA);
    if (elements.size() >= 3) {
      read(elements[2], number.sumKETA);
      if (std::isfinite(mantissa)) number.num = mantissa;
    }
  }

  static void read(const Object& stored, IntMap& map) {
    if (stored.type != msgpack::type::MAP) throw msgpack::type_error();
    for (const auto& [key, value] : std::span(stored.via.map.ptr, stored.via.map.size)) {
      read(value, map[key.as<int>()]);
    }
  }

  static void read(const Object& stored, IntSet& set) {
    for (const Object& element : elementsOf(stored)) set.insert(element.as<int>());
  }

  // Naming the template argument selects the record overload below; a plain call would choose this
  // one again and never end.
  static void read(const Object& stored, MyUnitData& unit) {
    if (stored.is_nil()) {
      unit.Init();
    } else {
      read<MyUnitData>(stored, unit);
    }
  }

  template <class T>
  static void read(const Object& stored, std::vector<T>& list) {
    for (const Object& element : elementsOf(stored)) {
      T value{};
      read(element, value);
      list.push_back(std::move(value));
    }
  }

  template <class T>
  static void read(const Object& stored, std::optional<T>& value) {
    // Nil leaves the value absent. Otherwise it starts out default-constructed, which is what the
    // members missing from a shorter array keep.
    if (!stored.is_nil()) read(stored, value.emplace());
  }

  // Members beyond a shorter array stay as they are, and elements beyond the last member are ignored.
  template <StoredRecord Record>
  static void read(const Object& stored, Record& record) {
    const auto elements = elementsOf(stored);
    auto next = elements.begin();
    const auto readNext = [&](auto& member) {
      if (next != elements.end()) read(*next++, member);
    };
    // The comma fold runs from left to right, so `next` moves in step with the members: with three
    // elements for five members, the last two are left alone.
    std::apply([&](auto&... members) { (readNext(members), ...); }, storedMembers(record));
  }
};

}  // namespace

template <class T>
Bytes packRecord(const T& record) {
  return Writer().bytesOf(record);
}

template <class T>
std::optional<T> unpackRecord(ByteView bytes) {
  // An element takes at least one byte, so 40 bytes cannot hold more than 40 elements, whatever
  // length they declare.
  const std::size_t elements = std::min(bytes.size(), kMaxElements);
  const msgpack::unpack_limit limit(elements, elements, bytes.size(), bytes.size(), bytes.size(), kMaxDepth);
  try {
    // Owns the memory that `root` points into, so it has to live until the record is read.
    const msgpack::object_handle stored =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), nullptr, nullptr, limit);
    // An older version's record is shorter, but none was ever empty.
    const msgpack::object& root = stored.get();
    if (root.type == msgpack::type::ARRAY && root.via.array.size == 0) throw std::runtime_error("the record is empty");
    std::optional<T> record;
    Reader::read(root, record);
    return record;
  } catch (const msgpack::type_error&) {
    // type_error is a std::bad_cast, while the parser's own errors are already std::runtime_error.
    // Translating it leaves callers one type to catch.
    throw std::runtime_error("an element does not fit the record's layout");
  }
}

// The templates are defined only in this source file, so another record type needs its own lines
// here or it will not link.
template Bytes packRecord(const SaveV2Data_OnCloud&);
template Bytes packRecord(const SaveV2Data_NoCloud&);
template std::optional<SaveV2Data_OnCloud> unpackRecord(ByteView);
template std::optional<SaveV2Data_NoCloud> unpackRecord(ByteView);

}  // namespace quarvel
