/*
 * Reads a particle effect from an XML property list and checks it before anyone uses it. load()
 * fetches the text through the shared assets, and parse() fills the effect from an index of the
 * top dictionary. Unreadable XML, a malformed colour, no usable texture or an average life of 0 or
 * less gives null. An effect that is returned therefore has at least one texture and one colour,
 * which the drawing of particles relies on.
 */
#include "engine/particles/particle_effect.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <pugixml.hpp>

#include "engine/assets.h"
#include "engine/files.h"

namespace brambleden {
namespace {

// The keys of a property list's top dictionary.
class Properties {
public:
    explicit Properties(pugi::xml_node dictionary) {
        for (const pugi::xml_node key : dictionary.children("key")) {
            // The value is the element right after its key, as in <key>rate</key><real>20</real>.
            // If a key is repeated, the last one wins.
            values_[key.child_value()] = key.next_sibling();
        }
    }

    double number(const std::string& key, double otherwise = 0) {
        constexpr double kLargest = 100000;
        // An absent key gives an empty node here, and its text yields the default. Text that is no
        // number reads as 0.
        const double value = values_[key].text().as_double(otherwise);
        // An overflow such as 1e999 falls back to the default, while 1e9 is cut to 100000. The
        // bounds also keep the conversion of `burst` to int in range.
        return std::isfinite(value) ? std::clamp(value, -kLargest, kLargest) : otherwise;
    }
    ParticleEffect::Spread spread(const std::string& key) {
        return {number(key), number(key + "Variance")};
    }
    // The element's name is the value: <true/> sets the flag, and anything else, or no key, leaves
    // it off.
    bool flag(const std::string& key) { return values_[key].name() == std::string("true"); }
    // A single string, or an array of them.
    std::vector<std::string> strings(const std::string& key) {
        const pugi::xml_node value = values_[key];
        std::vector<std::string> all;
        if (value.name() == std::string("string")) all.emplace_back(value.child_value());
        for (const pugi::xml_node item : value.children("string"))
            all.emplace_back(item.child_value());
        return all;
    }

private:
    std::map<std::string, pugi::xml_node> values_;
};

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string text) {
    // Without an alpha the colour is opaque: "#ff8000" becomes "#ff8000ff", or 255, 128, 0, 255.
    if (text.size() == 7) text += "ff";
    if (text.size() != 9 || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing has to reach the end, so a stray letter as in "#12g45678" is refused. Eight hex
    // digits fill the 32 bits exactly.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

std::shared_ptr<const ParticleEffect> parse(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return nullptr;
    Properties properties(document.child("plist").child("dict"));

    ParticleEffect effect{
        .blend = properties.flag("additive") ? Blend::Additive : Blend::Normal,
        .duration = properties.number("duration", -1),
        .burst = static_cast<int>(properties.number("burst")),
        .rate = properties.number("rate"),
        .life = properties.spread("life"),
        .x = properties.spread("x"),
        .y = properties.spread("y"),
        .angle = properties.spread("angle"),
        .speed = properties.spread("speed"),
        .gravity = {properties.number("gravityX"), properties.number("gravityY")},
        .drag = std::max(properties.number("drag"), 0.0),
        .sway = properties.spread("sway"),
        .size = properties.spread("size"),
        .growth = properties.number("growth", 1),
        .rotation = properties.spread("rotation"),
        .spin = properties.spread("spin"),
        .alignToMotion = properties.flag("alignToMotion"),
        .fadeIn = properties.number("fadeIn"),
        .fadeOut = properties.number("fadeOut", 0.3),
    };
    for (const std::string& name : properties.strings("texture")) {
        // A texture that can't be had is left out, and the effect goes on with the others; a bad
        // colour rejects the whole effect.
        if (auto texture = assets().picture(name)) effect.textures.push_back(std::move(texture));
    }
    for (const std::string& code : properties.strings("color")) {
        const auto color = parseColor(code);
        if (!color) return nullptr;
        effect.colors.push_back(*color);
    }
    if (effect.colors.empty()) effect.colors.push_back(kWhite);
    if (effect.textures.empty() || effect.life.value <= 0) return nullptr;
    return std::make_shared<const ParticleEffect>(std::move(effect));
}

}  // namespace

std::shared_ptr<const ParticleEffect> ParticleEffect::load(const std::string& name) {
    return assets().shared<const ParticleEffect>(name, [&] {
        const auto text = files().readResource(name);
        return text ? parse(*text) : nullptr;
    });
}

}  // namespace brambleden
