/*
 * Turns the word that names an item into a type, a wearer and a side, and a type into the layer it
 * is drawn on. A word is first reduced to bare lower-case letters and digits, then checked for the
 * blank spellings, then looked up whole, and after that again with a side and a wearer's name
 * taken off. The tables are constant and nothing is kept between calls, so the functions can be
 * called in any order.
 */
#include "tools/artkit/item_kind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace frk::art {

namespace {

// One accepted spelling. The word is compared with normalised text, so an entry containing
// capitals, punctuation or a digit at its end would never match.
struct Alias {
  std::string_view word;
  ItemType type;
  // Any means that the spelling says nothing about the wearer; another value, as for "hairg",
  // fixes it.
  Wearer wearer = Wearer::Any;
};

// Every spelling in the theme tables, plus a few plain synonyms.
// clang-format off
constexpr std::array kAliases = {
    Alias{"hair", ItemType::Hair},          Alias{"hairg", ItemType::Hair, Wearer::Girl},
    Alias{"top", ItemType::Top},            Alias{"shirt", ItemType::Top},
    Alias{"tshirt", ItemType::Top},         Alias{"blouse", ItemType::Top},
    Alias{"bottom", ItemType::Bottom},      Alias{"pant", ItemType::Bottom},
    Alias{"pants", ItemType::Bottom},       Alias{"trousers", ItemType::Bottom},
    Alias{"jeans", ItemType::Bottom},       Alias{"skirt", ItemType::Bottom},
    Alias{"shorts", ItemType::Bottom},      Alias{"dress", ItemType::Dress},
    Alias{"dresst", ItemType::DressTop},    Alias{"dressb", ItemType::DressSkirt},
    Alias{"shoes", ItemType::Shoes},        Alias{"shoe", ItemType::Shoes},
    Alias{"boots", ItemType::Shoes},        Alias{"sandal", ItemType::Sandals},
    Alias{"sandals", ItemType::Sandals},    Alias{"socks", ItemType::Socks},
    Alias{"sock", ItemType::Socks},         Alias{"stocking", ItemType::Stockings},
    Alias{"stockings", ItemType::Stockings}, Alias{"necklace", ItemType::Necklace},
    Alias{"neckless", ItemType::Necklace},  Alias{"neck", ItemType::Necklace},
    Alias{"earrings", ItemType::Earrings},  Alias{"earring", ItemType::Earrings},
    Alias{"bracelet", ItemType::Bracelet},  Alias{"bracelets", ItemType::Bracelet},
    Alias{"bresslet", ItemType::Bracelet},  Alias{"glasses", ItemType::Glasses},
    Alias{"sunglasses", ItemType::Glasses}, Alias{"hat", ItemType::Hat},
    Alias{"cap", ItemType::Hat},            Alias{"tiara", ItemType::Tiara},
    Alias{"crown", ItemType::Crown},        Alias{"headpiece", ItemType::Headband},
    Alias{"headband", ItemType::Headband},  Alias{"headflowers", ItemType::HeadFlowers},
    Alias{"helmet", ItemType::Helmet},      Alias{"veil", ItemType::Veil},
    Alias{"jacket", ItemType::Jacket},      Alias{"coat", ItemType::Jacket},
    Alias{"cloak", ItemType::Cloak},        Alias{"cape", ItemType::Cloak},
    Alias{"fur", ItemType::Fur},            Alias{"stole", ItemType::Fur},
    Alias{"scarf", ItemType::Scarf},        Alias{"scarfs", ItemType::Scarf},
    Alias{"skarf", ItemType::Scarf},        Alias{"purse", ItemType::Purse},
    Alias{"bag", ItemType::Purse},          Alias{"handbag", ItemType::Purse},
    Alias{"object", ItemType::HandObject},  Alias{"thing", ItemType::HandObject},
    Alias{"gift", ItemType::Gift},          Alias{"present", ItemType::Gift},
    Alias{"flowers", ItemType::Flowers},    Alias{"flower", ItemType::Flowers},
    Alias{"bouquet", ItemType::Flowers},    Alias{"guitar", ItemType::Guitar},
    Alias{"gun", ItemType::Gun},            Alias{"fish", ItemType::Fish},
    Alias{"wings", ItemType::Wings},        Alias{"wing", ItemType::Wings},
    Alias{"tail", ItemType::Tail},          Alias{"fin", ItemType::Fin},
    Alias{"mask", ItemType::Mask},          Alias{"beard", ItemType::Beard},
    Alias{"moustache", ItemType::Beard},    Alias{"belt", ItemType::Belt},
    Alias{"gloves", ItemType::Gloves},      Alias{"glove", ItemType::Gloves},
    Alias{"glowes", ItemType::Gloves},      Alias{"handglowes", ItemType::Gloves},
    Alias{"hand", ItemType::Hand},          Alias{"skin", ItemType::Skin},
    Alias{"tattoo", ItemType::Tattoo},      Alias{"bikini", ItemType::Bikini},
    Alias{"sarong", ItemType::Sarong},      Alias{"sari", ItemType::Sari},
    Alias{"saree", ItemType::Sari},         Alias{"fan", ItemType::Fan},
    Alias{"saree", ItemType::Sari},         Alias{"sleeves", ItemType::Sleeves},
    Alias{"sleeve", ItemType::Sleeves},     Alias{"slives", ItemType::Sleeves},
};
// clang-format on

constexpr std::array<std::pair<std::string_view, Wearer>, 5> kWearers = {{
    {"princess", Wearer::Princess},
    {"mother", Wearer::Mother},
    {"baby", Wearer::Baby},
    {"girl", Wearer::Girl},
    {"boy", Wearer::Boy},
}};

// clang-format off
constexpr std::array<std::pair<ItemType, std::string_view>, 49> kTypeNames = {{
    {ItemType::Hair, "hair"},         {ItemType::Top, "top"},           {ItemType::Bottom, "bottom"},
    {ItemType::Dress, "dress"},       {ItemType::DressTop, "dresst"},   {ItemType::DressSkirt, "dressb"},
    {ItemType::Shoes, "shoes"},       {ItemType::Sandals, "sandals"},   {ItemType::Socks, "socks"},
    {ItemType::Stockings, "stockings"}, {ItemType::Necklace, "necklace"}, {ItemType::Earrings, "earrings"},
    {ItemType::Bracelet, "bracelet"}, {ItemType::Glasses, "glasses"},   {ItemType::Hat, "hat"},
    {ItemType::Tiara, "tiara"},       {ItemType::Crown, "crown"},       {ItemType::Headband, "headpiece"},
    {ItemType::HeadFlowers, "headflowers"}, {ItemType::Helmet, "helmet"}, {ItemType::Veil, "veil"},
    {ItemType::Jacket, "jacket"},     {ItemType::Cloak, "cloak"},       {ItemType::Fur, "fur"},
    {ItemType::Scarf, "scarf"},       {ItemType::Purse, "purse"},       {ItemType::HandObject, "object"},
    {ItemType::Gift, "gift"},         {ItemType::Flowers, "flowers"},   {ItemType::Guitar, "guitar"},
    {ItemType::Gun, "gun"},           {ItemType::Fish, "fish"},         {ItemType::Wings, "wings"},
    {ItemType::Tail, "tail"},         {ItemType::Fin, "fin"},           {ItemType::Mask, "mask"},
    {ItemType::Beard, "beard"},       {ItemType::Belt, "belt"},         {ItemType::Gloves, "gloves"},
    {ItemType::Hand, "hand"},         {ItemType::Skin, "skin"},         {ItemType::Tattoo, "tattoo"},
    {ItemType::Bikini, "bikini"},     {ItemType::Sarong, "sarong"},     {ItemType::Sari, "sari"},
    {ItemType::Fan, "fan"},           {ItemType::Sleeves, "sleeves"},
    {ItemType::Generic, "accessory"}, {ItemType::Blank, "blank"},
}};
// clang-format on

std::string normalised(std::string_view word) {
  // Drops everything but letters and digits, lowers the case and then cuts digits off the end, so
  // "Left_Shoe-02" becomes "leftshoe". Digits before the last letter stay, and a word made of
  // digits alone ends up empty.
  std::string w;
  // The character classification functions are undefined for negative values other than EOF, which
  // a plain char can hold, hence the casts to unsigned char.
  for (char ch : word)
    if (std::isalnum(static_cast<unsigned char>(ch))) w.push_back(char(std::tolower(static_cast<unsigned char>(ch))));
  while (!w.empty() && std::isdigit(static_cast<unsigned char>(w.back()))) w.pop_back();
  return w;
}

// Searches from the front and takes the first match, so the earlier of two entries with the same
// word counts. The pointer leads into the constant table and stays valid; null means an unknown
// word.
const Alias* lookup(std::string_view stem) {
  for (const auto& a : kAliases)
    if (a.word == stem) return &a;
  return nullptr;
}

// Shortens the view only if something is left afterwards, so "left" by itself stays whole and a
// successful call never leaves an empty rest. On failure the view is unchanged.
bool strip(std::string_view& w, std::string_view prefix) {
  if (w.size() > prefix.size() && w.starts_with(prefix)) {
    w.remove_prefix(prefix.size());
    return true;
  }
  return false;
}

}  // namespace

// Any word that begins with "blank" counts, whatever follows; the short forms must match in full
// once numbers at the end are gone, as in "blk_2". An empty word is not blank and goes on to be
// unknown.
bool isBlankWord(std::string_view word) {
  const std::string w = normalised(word);
  return w.starts_with("blank") || w == "blc" || w == "blk" || w == "blnk" || w == "empty" || w == "none";
}

// Tries the most literal reading first and takes the word apart step by step. "LeftGirlShoes2"
// becomes "leftgirlshoes", gives up "left" as the side and "girl" as the wearer, and is found as
// "shoes".
ItemKind itemKindFor(std::string_view word) {
  ItemKind k;
  if (isBlankWord(word)) {
    k.type = ItemType::Blank;
    k.known = true;
    return k;
  }
  const std::string norm = normalised(word);
  // w is a view into norm, so norm has to live as long as the search; taking off a prefix moves
  // the view and copies nothing.
  std::string_view w = norm;
  auto found = [&](const Alias* a) {
    k.type = a->type;
    // A wearer fixed by the alias wins over one read from the word: "boyhairg" sets Boy first and
    // ends as Girl.
    if (a->wearer != Wearer::Any) k.wearer = a->wearer;
    k.known = true;
    return k;
  };
  if (const Alias* a = lookup(w)) return found(a);
  // The side is recorded before it is known whether the rest makes sense, so an unknown word such
  // as "leftxyz" still comes back with its side set.
  if (strip(w, "left")) k.side = FigureSide::Left;
  else if (strip(w, "right")) k.side = FigureSide::Right;
  if (const Alias* a = lookup(w)) return found(a);
  for (const auto& [name, who] : kWearers) {
    // Works on a copy, so that a failed attempt leaves w whole for the ending test and for the
    // next name.
    std::string_view rest = w;
    if (strip(rest, name)) {
      if (const Alias* a = lookup(rest)) {
        k.wearer = who;
        return found(a);
      }
    }
    // The name may also stand at the end, as in "hatgirl". One name at most is taken off, so
    // "babygirlhat" is not found: without "baby" it is still "girlhat", which is no alias.
    if (w.size() > name.size() && w.ends_with(name)) {
      if (const Alias* a = lookup(w.substr(0, w.size() - name.size()))) {
        k.wearer = who;
        return found(a);
      }
    }
  }
  // Nothing matched: type, wearer and known keep the defaults of ItemKind.
  return k;
}

// Goes the other way and gives one fixed spelling per type. "accessory" stands for Generic and for
// a type missing from the table; it has no alias, so itemKindFor does not recognise it.
const char* itemTypeName(ItemType t) {
  // data() can serve as a C string here because the table's views cover whole string literals,
  // which end in a zero. An entry that viewed part of a longer text would break this.
  for (const auto& [type, name] : kTypeNames)
    if (type == t) return name.data();
  return "accessory";
}

// Groups the types by drawing layer; the wearer matters for tails and fins alone. With no default
// label, a compiler can warn when a new type has been given no case.
Layer layerOf(ItemType t, FigureKind wearer) {
  switch (t) {
    case ItemType::Wings:
    case ItemType::Cloak: return Layer::Back;
    case ItemType::Skin:
    case ItemType::Tattoo: return Layer::Skin;
    case ItemType::Socks:
    case ItemType::Stockings: return Layer::Legwear;
    case ItemType::Bottom:
    case ItemType::Sarong:
    case ItemType::DressSkirt: return Layer::Bottom;
    case ItemType::Shoes:
    case ItemType::Sandals: return Layer::Shoes;
    case ItemType::Tail:
    // An animal's tail or fin goes on the back layer, together with wings and cloaks, while on
    // other figures it has a layer of its own.
    case ItemType::Fin: return isAnimal(wearer) ? Layer::Back : Layer::Tail;
    case ItemType::Top:
    case ItemType::Bikini:
    case ItemType::DressTop: return Layer::Top;
    case ItemType::Dress:
    case ItemType::Sari: return Layer::Dress;
    case ItemType::Belt: return Layer::Belt;
    case ItemType::Jacket:
    case ItemType::Sleeves: return Layer::Jacket;
    case ItemType::Fur:
    case ItemType::Scarf:
    case ItemType::Necklace: return Layer::Neckwear;
    case ItemType::Bracelet:
    case ItemType::Gloves:
    case ItemType::Hand: return Layer::Wrists;
    case ItemType::Hair: return Layer::Hair;
    case ItemType::Glasses:
    case ItemType::Mask:
    case ItemType::Beard: return Layer::Face;
    case ItemType::Earrings: return Layer::Ears;
    case ItemType::Hat:
    case ItemType::Tiara:
    case ItemType::Crown:
    case ItemType::Headband:
    case ItemType::HeadFlowers:
    case ItemType::Helmet:
    case ItemType::Veil: return Layer::Headwear;
    case ItemType::Purse:
    case ItemType::HandObject:
    case ItemType::Gift:
    case ItemType::Flowers:
    case ItemType::Guitar:
    case ItemType::Gun:
    case ItemType::Fish:
    case ItemType::Fan:
    case ItemType::Generic: return Layer::Held;
    case ItemType::Blank: return Layer::Held;
  }
  // Reached when the value matches none of the cases, which keeps the function returning a layer
  // for it.
  return Layer::Held;
}

}  // namespace frk::art
