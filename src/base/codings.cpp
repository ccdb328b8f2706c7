/*
 * Turns byte strings into hex, Base64, percent-coded and gzip forms and back, each function
 * working on its arguments and its own locals. The text decoders look digits up through hexValue
 * or base64Value, where -1 marks a foreign character: hex and Base64 then give up, while urlDecode
 * keeps the character. The gzip pair shares one pattern: feed hands zlib a slice of input, the
 * output string grows by a chunk, zlib fills it, and the unused tail is cut off.
 */
#include "base/codings.hpp"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace ost::crypto {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A digit's place in the alphabet is its six bit value: 'A' gives 0, 'a' 26 and '/' 63. '=' gives
// -1, so base64Decode has to deal with padding before it asks here.
int base64Value(char c) {
    const auto pos = kBase64Alphabet.find(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::string toHex(std::string_view in) {
    std::string out;
    out.reserve(in.size() * 2);
    // The bytes must be unsigned: a negative char would shift to a negative number and index
    // outside the digits.
    for (const unsigned char c : in) {
        out += kHexDigits[c >> 4];
        out += kHexDigits[c & 15];
    }
    return out;
}

std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexValue(hex[i]), lo = hexValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

std::string base64Encode(std::string_view in) {
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < in.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, in.size() - i);
        std::uint32_t group = 0;
        // Missing bytes count as zero, so the digits sit at the same shifts in a short group: "Ma"
        // makes 0x4D6100.
        for (std::size_t j = 0; j < 3; ++j) group = group << 8 | (j < n ? static_cast<unsigned char>(in[i + j]) : 0u);
        // n bytes fill n + 1 digits and '=' takes the other places: "Ma" becomes "TWE=".
        for (std::size_t j = 0; j < 4; ++j) out += j <= n ? kBase64Alphabet[(group >> (18 - 6 * j)) & 63] : '=';
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string out;
    std::uint32_t group = 0;
    int bits = 0;
    std::size_t digits = 0, padding = 0;
    for (const char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = base64Value(c);
        if (value < 0 || padding > 0) return std::nullopt;  // nothing but padding may follow padding
        ++digits;
        group = (group << 6 | static_cast<std::uint32_t>(value)) & 0xffffff;
        bits += 6;
        if (bits >= 8) {
            // What stays is the start of the next byte: the digits of "TWE=" leave 6, 4 and 2 bits
            // waiting, and the last 2 are dropped at the end.
            bits -= 8;
            out += static_cast<char>((group >> bits) & 0xff);
        }
    }
    // A lone digit in the last group cannot hold a byte; padding must make the groups whole when it is there.
    if (digits % 4 == 1) return std::nullopt;
    // "TWE" and "TWE=" both pass, while "TWE==" fails since 3 + 2 is not a multiple of 4.
    if (padding > 0 && (padding > 2 || (digits + padding) % 4 != 0)) return std::nullopt;
    return out;
}

std::string urlEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Works byte by byte, so a UTF-8 character beyond ASCII becomes several escapes; a space
    // becomes %20, not '+'.
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kUpperHexDigits[c >> 4];
            out += kUpperHexDigits[c & 15];
        }
    }
    return out;
}

std::string urlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            // A '%' without two hex digits after it lands here alone, and what follows is read
            // afresh: "%%41" gives "%A".
            out += c;
        }
    }
    return out;
}

namespace {

constexpr int kGzipWindow = 16 + MAX_WBITS;  // 16 asks zlib for the gzip wrapper instead of the zlib one
constexpr std::size_t kChunk = 64 * 1024;

const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// zlib counts in 32 bits; hand it the input a slice at a time.
void feed(z_stream& zs, std::string_view data, std::size_t& offset) {
    // Input still waiting in zlib must be used up before next_in moves. offset counts the bytes
    // handed over, not those zlib has read.
    if (zs.avail_in != 0 || offset >= data.size()) return;
    const std::size_t n = std::min<std::size_t>(data.size() - offset, UINT_MAX);
    zs.next_in = const_cast<Bytef*>(bytes(data) + offset);
    zs.avail_in = static_cast<uInt>(n);
    offset += n;
}

}  // namespace

std::string gzipCompress(std::string_view data) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::string out;
    std::size_t offset = 0;
    int rc = Z_OK;
    while (rc == Z_OK || rc == Z_BUF_ERROR) {
        feed(zs, data, offset);
        // Z_FINISH goes with the last slice and every call after it, as zlib requires once
        // finishing has begun. Empty data starts with it and still gives a complete gzip stream.
        const int flush = offset >= data.size() ? Z_FINISH : Z_NO_FLUSH;
        const std::size_t before = out.size();
        out.resize(before + kChunk);
        // Set anew each turn, since resize may have moved the buffer.
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        zs.avail_out = static_cast<uInt>(kChunk);
        rc = deflate(&zs, flush);
        out.resize(before + kChunk - zs.avail_out);
    }
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) return {};
    return out;
}

GzipUnpacked gzipUnpack(std::string_view data, std::size_t limit) {
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindow) != Z_OK) return {};
    std::string out;
    std::size_t offset = 0;
    bool ok = !data.empty();
    bool tooLarge = false;
    while (ok) {
        feed(zs, data, offset);
        const std::size_t before = out.size();
        out.resize(before + kChunk);
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        zs.avail_out = static_cast<uInt>(kChunk);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        out.resize(before + kChunk - zs.avail_out);
        // Checked after each chunk, before the end marker, so the output never runs more than one
        // chunk past the limit; exactly limit bytes still pass.
        if (out.size() > limit) {
            ok = false;
            tooLarge = true;
        } else if (rc == Z_STREAM_END) {
            // The slice may have ended right at the member's end, so the next one is fetched
            // before deciding that no input is left.
            feed(zs, data, offset);
            if (zs.avail_in == 0) break;     // the whole input was read
            ok = inflateReset(&zs) == Z_OK;  // another gzip member follows
        } else if (rc != Z_OK) {
            // Z_BUF_ERROR means zlib could make no progress, which is fine only when another slice
            // is still to be fed.
            ok = rc == Z_BUF_ERROR && zs.avail_in == 0 && offset < data.size();
        } else if (zs.avail_in == 0 && offset >= data.size() && zs.avail_out != 0) {
            ok = false;  // the stream ended before its end marker
        }
    }
    inflateEnd(&zs);
    if (!ok) return {.text = std::nullopt, .tooLarge = tooLarge};
    return {.text = std::move(out), .tooLarge = false};
}

std::optional<std::string> gzipDecompress(std::string_view data, std::size_t limit) {
    return gzipUnpack(data, limit).text;
}

}  // namespace ost::crypto
