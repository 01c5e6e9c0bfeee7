/*
 * Turns a GameRecord into lines of text and back. Text writes four fixed lines (record, list,
 * board, tray), then one line per action, opened by a letter for its kind. Parse reads them in the
 * same order into a local record and returns it only after the last line has passed. A change to
 * the order or the letters on one side has to be matched on the other, ParseAction included.
 */
#include "game/rules/game_record.h"

#include <charconv>
#include <sstream>

namespace Project::Game::Rules {
namespace {
// The whole text must be the number: from_chars skips no blanks and takes no plus sign, and the
// ptr test refuses leftovers, so "12x" fails although 12 was read. Empty or out-of-range text
// fails through ec.
template <class T>
bool Number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool ValidSlot(std::int32_t slot) { return slot >= 0 && slot < TrayDraw::kSlotCount; }

// One action line; false for a line that is not a well-formed action.
bool ParseAction(const std::vector<std::string>& w, GameRecord::Action& a) {
  if (w.empty() || w[0].size() != 1) return false;
  switch (w[0][0]) {
    case 'P': {
      a.kind = GameRecord::Kind::Place;
      // The word count is tested before w[2] is touched; a wrong count leaves cells empty, so the
      // next line stops before it reads w[1].
      const auto cells = w.size() == 3 ? GameRecord::ParseHex(w[2]) : std::nullopt;
      if (!cells || !Number(w[1], a.slot) || !ValidSlot(a.slot)) return false;
      a.cells = *cells;
      return true;
    }
    case 'S': {
      a.kind = GameRecord::Kind::Prop;
      std::int32_t prop = -1;
      // The size test has to stand first: || stops at the first true part, which keeps the
      // indexing after it within w. An id of -1 passes, for a slot left without a shape.
      if (w.size() != 4 || !Number(w[1], prop) || prop < 0 || prop > 2 || !Number(w[2], a.slot) ||
          !ValidSlot(a.slot) || !Number(w[3], a.id) || a.id < -1)
        return false;
      a.prop = static_cast<GameRecord::Prop>(prop);
      return true;
    }
    case 'R': {
      a.kind = GameRecord::Kind::Rescue;
      const auto cells = w.size() == 4 ? GameRecord::ParseHex(w[1]) : std::nullopt;
      std::int32_t refill = -1;
      if (!cells || !Number(w[2], a.points) || a.points < 0 || !Number(w[3], refill) || refill < 0 || refill > 1)
        return false;
      a.cells = *cells;
      a.refill = refill == 1;
      return true;
    }
    case 'T':
      a.kind = GameRecord::Kind::TimeOut;
      return w.size() == 1;
    case 'B':
      a.kind = GameRecord::Kind::Bomb;
      return w.size() == 2 && Number(w[1], a.id) && a.id >= 0 && a.id < BoardGrid::kMaxCells;
    case 'C':
      a.kind = GameRecord::Kind::Chest;
      return w.size() == 2 && Number(w[1], a.id) && a.id >= 0;
    default:
      return false;
  }
}
}  // namespace

std::string GameRecord::Hex(Bits bits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(32, '0');
  // Fills from the right, lowest four bits first, so 0x2f gives thirty zeros and then "2f".
  for (int i = 31; i >= 0; --i, bits >>= 4) text[static_cast<std::size_t>(i)] = kDigits[static_cast<int>(bits & 0xf)];
  return text;
}

std::optional<Bits> GameRecord::ParseHex(const std::string& text) {
  // Hex never writes more than 32 digits, so longer text is refused even when the extra digits are
  // leading zeros.
  if (text.empty() || text.size() > 32) return std::nullopt;
  Bits bits = 0;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else return std::nullopt;
    // Each digit moves the earlier ones up four bits: "2f" gives 2, then 2 * 16 + 15 = 47. Capital
    // letters were refused above.
    bits = (bits << 4) | static_cast<Bits>(digit);
  }
  return bits;
}

std::string GameRecord::Text() const {
  std::ostringstream out;
  out << "record " << kVersion << ' ' << static_cast<std::int32_t>(mode) << ' ' << seed << ' ' << score << '\n';
  // The name is written raw and read back to the end of its line, so it may hold spaces but not a
  // line break.
  out << "list " << list << '\n';
  out << "board " << Hex(board) << '\n';
  out << "tray " << tray[0] << ' ' << tray[1] << ' ' << tray[2] << '\n';
  for (const Action& a : actions) {
    switch (a.kind) {
      case Kind::Place: out << "P " << a.slot << ' ' << Hex(a.cells); break;
      case Kind::Prop: out << "S " << static_cast<std::int32_t>(a.prop) << ' ' << a.slot << ' ' << a.id; break;
      case Kind::Rescue: out << "R " << Hex(a.cells) << ' ' << a.points << ' ' << (a.refill ? 1 : 0); break;
      case Kind::TimeOut: out << 'T'; break;
      case Kind::Bomb: out << "B " << a.id; break;
      case Kind::Chest: out << "C " << a.id; break;
    }
    out << '\n';
  }
  return out.str();
}

std::optional<GameRecord> GameRecord::Parse(const std::string& text, std::string& problem) {
  std::istringstream in(text);
  std::string line;
  GameRecord r;
  auto fail = [&problem](const std::string& why) -> std::optional<GameRecord> {
    problem = why;
    return std::nullopt;
  };
  std::vector<std::string> w;
  // w is assigned inside the condition, so once the test passes the five words indexed below
  // exist.
  if (!std::getline(in, line) || (w = Words(line)).size() != 5 || w[0] != "record") return fail("no record header");
  int version = 0;
  std::int32_t mode = 0;
  if (!Number(w[1], version) || version != kVersion) return fail("record version '" + w[1] + "' is not known");
  if (!Number(w[2], mode) || mode < 1 || mode > 5) return fail("mode '" + w[2] + "' is not a mode");
  if (!Number(w[3], r.seed) || !Number(w[4], r.score) || r.score < 0) return fail("bad seed or score");
  r.mode = static_cast<GameMode>(mode);
  if (!std::getline(in, line) || line.rfind("list ", 0) != 0) return fail("no shape list line");
  r.list = line.substr(5);
  if (!std::getline(in, line) || (w = Words(line)).size() != 2 || w[0] != "board") return fail("no board line");
  const auto board = ParseHex(w[1]);
  if (!board) return fail("bad board '" + w[1] + "'");
  r.board = *board;
  if (!std::getline(in, line) || (w = Words(line)).size() != 4 || w[0] != "tray") return fail("no tray line");
  for (std::size_t i = 0; i < 3; ++i)
    if (!Number(w[i + 1], r.tray[i]) || r.tray[i] < -1) return fail("bad tray item '" + w[i + 1] + "'");
  std::size_t number = 4;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    if (r.actions.size() >= kMaxActions) return fail("more than " + std::to_string(kMaxActions) + " actions");
    Action a;
    if (!ParseAction(Words(line), a)) return fail("line " + std::to_string(number) + " is not an action");
    r.actions.push_back(a);
  }
  return r;
}

}  // namespace Project::Game::Rules
