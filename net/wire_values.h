#pragma once
// The fixed-size values a socket can send and read besides texts and byte arrays, each as its
// little-endian image of a fixed width. A type that is not one of them does not compile.
#include <QByteArray>

#include <bit>
#include <concepts>
#include <cstdint>

namespace net {

// A money amount in ten-thousandths of a unit, 8 bytes.
struct Currency {
  std::int64_t tenThousandths = 0;
  bool operator==(const Currency&) const = default;
};
// A date as days since 30 December 1899 (the fraction is the time of day), 8 bytes.
struct DateValue {
  double days = 0;
  bool operator==(const DateValue&) const = default;
};

template <class T>
concept WireValue = std::same_as<T, std::int16_t> || std::same_as<T, std::int32_t> || std::same_as<T, float> ||
                    std::same_as<T, double> || std::same_as<T, Currency> || std::same_as<T, DateValue> ||
                    std::same_as<T, bool> || std::same_as<T, std::uint8_t>;

namespace detail {

// The value's bits as an unsigned number of the wire width. A Boolean is 2 bytes, all ones
// for true.
template <WireValue T>
auto WireBits(T value) {
  if constexpr (std::same_as<T, bool>) {
    return static_cast<std::uint16_t>(value ? 0xFFFF : 0);
  } else if constexpr (std::same_as<T, Currency>) {
    return std::bit_cast<std::uint64_t>(value.tenThousandths);
  } else if constexpr (std::same_as<T, DateValue>) {
    return std::bit_cast<std::uint64_t>(value.days);
  } else if constexpr (sizeof(T) == 1) {
    return std::bit_cast<std::uint8_t>(value);
  } else if constexpr (sizeof(T) == 2) {
    return std::bit_cast<std::uint16_t>(value);
  } else if constexpr (sizeof(T) == 4) {
    return std::bit_cast<std::uint32_t>(value);
  } else {
    return std::bit_cast<std::uint64_t>(value);
  }
}

template <WireValue T, class Bits>
T FromWireBits(Bits bits) {
  if constexpr (std::same_as<T, bool>) {
    return bits != 0;
  } else if constexpr (std::same_as<T, Currency>) {
    return Currency{std::bit_cast<std::int64_t>(bits)};
  } else if constexpr (std::same_as<T, DateValue>) {
    return DateValue{std::bit_cast<double>(bits)};
  } else {
    return std::bit_cast<T>(bits);
  }
}

}  // namespace detail

template <WireValue T>
constexpr int WireWidth() {
  return static_cast<int>(sizeof(decltype(detail::WireBits(T{}))));
}

template <WireValue T>
QByteArray WireImage(T value) {
  const auto bits = detail::WireBits(value);
  QByteArray bytes(WireWidth<T>(), '\0');
  for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return bytes;
}

// `bytes` holds at least WireWidth<T>() bytes; the first ones are read.
template <WireValue T>
T FromWireImage(const QByteArray& bytes) {
  decltype(detail::WireBits(T{})) bits = 0;
  for (int i = WireWidth<T>() - 1; i >= 0; --i) {
    bits = static_cast<decltype(bits)>((bits << 8) | static_cast<unsigned char>(bytes[i]));
  }
  return detail::FromWireBits<T>(bits);
}

}  // namespace net
