/*
 * Reads the match, board, tiles, opponent and screens sections into one value and checks the rules
 * that tie several values together. The same checks serve two paths: Read, which builds the value
 * and gathers the problems, and the schema functions, which check a document section by section. A
 * check runs only on a section that read without problems, so it does not judge values that failed
 * to read. The deal check needs both board and tiles: Read takes the board first, while the schema
 * path uses a document check. A problem in one section does not stop the later ones from being
 * read.
 */
#include "app/SceneContent.h"

#include "app/EffectsContent.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"

#include <algorithm>
#include <fmt/format.h>

namespace ps {
namespace {

// The comma operator runs RegisterSchema while this unit's statics are initialised, so the schema
// is registered without an explicit call.
const bool registered = (SceneContent::RegisterSchema(), true);

// Reads a section, runs its extra checks while it is still clean, and collects its problems.
template <class Section, class Check>
Section ReadSection(const ContentDocument& document, std::vector<ContentError>& errors, bool& clean,
                    Check check) {
    ContentReader reader(document, Section::FileName);
    Section section = Section::Read(reader);
    // The check writes its problems into the same reader. It has to come before the unread keys
    // are reported, or a stray key could keep it from running.
    if (reader.Ok()) check(section, reader);
    reader.ReportUnreadKeys();
    // Taken last, so that a problem added by the check or by the unread keys counts too.
    clean = reader.Ok();
    errors.insert(errors.end(), reader.Errors().begin(), reader.Errors().end());
    return section;
}

// A section read on its own, for a check that needs it; nothing when it is absent or has
// problems of its own (its own checks report those).
template <class Section> std::optional<Section> CleanSection(const ContentDocument& document) {
    if (!document.Section(ContentDocument::SectionNameOf(Section::FileName))) return std::nullopt;
    ContentReader reader(document, Section::FileName);
    Section section = Section::Read(reader);
    // Unread keys are not asked for here, so a stray key alone does not hold back the check that
    // needs this section.
    if (!reader.Ok()) return std::nullopt;
    return section;
}

bool Holds(const std::vector<typeTiles>& kinds, typeTiles kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Whether a board of `size` needs a rarity draw that the urn of `kinds` cannot give.
bool DealFails(const TilesContent& tiles, const std::vector<typeTiles>& kinds, Vec2 size) {
    // Up to one pair per kind needs no draw. With 4 kinds, a board of 4 pairs passes whatever the
    // weights, while one of 6 pairs has 2 left to draw and needs a kind of weight 1 or more. An
    // empty list of kinds fails for a board with at least one pair.
    if (BoardContent::PairsOf(size) <= static_cast<int>(kinds.size())) return false;
    return std::none_of(kinds.begin(), kinds.end(), [&](typeTiles k) { return tiles.WeightOf(k) >= 1; });
}

std::string SizeText(Vec2 size) {
    return fmt::format("{} x {} ({} pairs)", static_cast<int>(size.x), static_cast<int>(size.y),
                       BoardContent::PairsOf(size));
}

bool TakesLife(const TilesContent::Effect& e) {
    return e.amountToEdit < 0 && (e.target == TargetType::Opponent || e.target == TargetType::Both) &&
           e.effectClass == TilesContent::EffectClass::Bones_Tile;
}

} // namespace

SceneContent SceneContent::Read(const ContentDocument& document, std::vector<ContentError>& errors) {
    (void)registered;
    SceneContent c;
    bool clean = true;
    // The board has a flag of its own because the tiles check looks at it later; the other
    // sections share one that each read overwrites.
    bool boardClean = true;
    c.match = ReadSection<MatchContent>(document, errors, clean, CheckThinkingTimes);
    c.board =
        ReadSection<BoardContent>(document, errors, boardClean, [](const BoardContent&, ContentReader&) {});
    // The lambda runs inside ReadSection, before c.tiles is assigned, so it must use its tiles
    // parameter. c.board is already filled by then, which is why this read cannot move above the
    // board's.
    c.tiles =
        ReadSection<TilesContent>(document, errors, clean, [&](const TilesContent& tiles, ContentReader& r) {
            CheckMatchCanEnd(tiles, r);
            if (boardClean) CheckDeal(tiles, c.board, r);
        });
    c.opponent = ReadSection<OpponentContent>(document, errors, clean, CheckTiers);
    c.screens =
        ReadSection<ScreensContent>(document, errors, clean, [](const ScreensContent&, ContentReader&) {});
    return c;
}

void SceneContent::CheckDeal(const TilesContent& tiles, const BoardContent& board,
                             ContentReader& tilesReader) {
    const std::vector<typeTiles> offered = tiles.KindsOffered();
    const std::string fix = "at least one kind with a RatioRarety of 1 or more among the kinds taking part";

    // The tutorial leaves the heal kind out and nothing else.
    std::vector<typeTiles> tutorial = offered;
    std::erase(tutorial, typeTiles::Heal);
    for (Vec2 size : board.sizeBoardTutorial) {
        if (!DealFails(tiles, tutorial, size)) continue;
        tilesReader.Problem(
            "/listTiles",
            fmt::format("expected {}: the tutorial board of {} deals more pairs than its {} kinds "
                        "(Heal left out), and the rarity urn for the rest would be empty",
                        fix, SizeText(size), tutorial.size()));
        // One message is enough: the fix it asks for concerns the tiles, and further boards would
        // only repeat it.
        return;
    }

    // Any other match may leave out one kind of those taking part, or none.
    std::vector<std::optional<typeTiles>> leftOut{std::nullopt};
    // Three kinds on offer give four cases: nothing left out, then each kind in turn. Leaving one
    // out can take away the only weight: with weights 1, 0 and 0 and a board of 4 pairs, the full
    // set passes, but without the first kind 2 kinds face 4 pairs with no weight to draw from.
    for (typeTiles k : offered)
        leftOut.push_back(k);
    for (const auto& removed : leftOut) {
        std::vector<typeTiles> kinds = offered;
        if (removed) std::erase(kinds, *removed);
        for (Vec2 size : board.sizeBoard) {
            if (!DealFails(tiles, kinds, size)) continue;
            tilesReader.Problem(
                "/listTiles",
                fmt::format(
                    "expected {}: the board of {} deals more pairs than the {} kinds taking part{}, and "
                    "the rarity urn for the rest would be empty",
                    fix, SizeText(size), kinds.size(),
                    removed ? fmt::format(" when {} is left out", EnumName(*removed)) : std::string()));
            return;
        }
    }
}

void SceneContent::CheckMatchCanEnd(const TilesContent& tiles, ContentReader& tilesReader) {
    const std::vector<typeTiles> offered = tiles.KindsOffered();
    int lifeTaking = 0;
    for (const TilesContent::Entry& e : tiles.listTiles)
        if (Holds(offered, e.scriptEffect.type) && TakesLife(e.scriptEffect)) ++lifeTaking;
    // One is not enough, since it may be the very kind the match leaves out. Entries whose kind is
    // not on offer were not counted.
    if (lifeTaking >= 2) return;
    tilesReader.Problem(
        "/listTiles", fmt::format("expected at least two kinds that take life from the opponent (a negative "
                                  "amountToEdit aimed at the Opponent or Both), got {}: a match leaves one "
                                  "kind out, and a match without a blow never ends",
                                  lifeTaking));
}

void SceneContent::CheckThinkingTimes(const MatchContent& match, ContentReader& matchReader) {
    // The shorter of the two turn lengths decides, so the rule holds in the tutorial and in other
    // matches. The sum must stay strictly below it: thinking times of 3 s and 4 s are refused for
    // a turn of 7 s and pass for one of 8 s.
    const float turn = std::min(match.timeTurn, match.TimeTurnTutorial);
    const float longest = match.opponents.timeThinkingFirstMove.y + match.opponents.timeThinkingSecondMove.y;
    if (longest < turn) return;
    matchReader.Problem("/opponents/timeThinkingSecondMove",
                        fmt::format("expected thinking times that turn both tiles inside a turn: the longest "
                                    "first and second thinking add up to {} s, a turn lasts {} s",
                                    longest, turn));
}

void SceneContent::CheckTiers(const OpponentContent& opponent, ContentReader& opponentReader) {
    auto listed = [&](typeIA tier) {
        return std::any_of(opponent.listIA.begin(), opponent.listIA.end(),
                           [&](const IA& ia) { return ia.type == tier; });
    };
    if (!listed(typeIA::Tutorial))
        opponentReader.Problem("/listIA",
                               "expected the Tutorial tier's tuning (the first match is played with it)");
    // Goes through the whole list, so every unlisted tier gets its own problem; the index in the
    // path points at the entry, as in /listPalier/2/levelOpponent for the third.
    for (std::size_t i = 0; i < opponent.listPalier.size(); ++i) {
        const typeIA tier = opponent.listPalier[i].levelOpponent;
        if (listed(tier)) continue;
        opponentReader.Problem(fmt::format("/listPalier/{}/levelOpponent", i),
                               fmt::format("expected a tier listed in listIA, got {}", EnumName(tier)));
    }
}

void SceneContent::RegisterSchema() {
    // The static local makes the registration happen once, however often this is called.
    static const bool once = [] {
        ContentSchema::Register(ContentDocument::SectionNameOf(MatchContent::FileName), [](ContentReader& r) {
            const MatchContent match = MatchContent::Read(r);
            if (r.Ok()) CheckThinkingTimes(match, r);
        });
        ContentSchema::Register(ContentDocument::SectionNameOf(BoardContent::FileName),
                                [](ContentReader& r) { BoardContent::Read(r); });
        // Only the check that needs nothing but the tiles can run here, as this function gets no
        // document to read the board from.
        ContentSchema::Register(ContentDocument::SectionNameOf(TilesContent::FileName), [](ContentReader& r) {
            const TilesContent tiles = TilesContent::Read(r);
            if (r.Ok()) CheckMatchCanEnd(tiles, r);
        });
        // Reads both sections again, because the functions above keep nothing. If either is absent
        // or has problems, the deal is not judged.
        ContentSchema::RegisterDocumentCheck(ContentDocument::SectionNameOf(TilesContent::FileName),
                                             [](const ContentDocument& document, ContentReader& r) {
                                                 if (!r.Ok()) return;
                                                 const auto tiles = CleanSection<TilesContent>(document);
                                                 const auto board = CleanSection<BoardContent>(document);
                                                 if (tiles && board) CheckDeal(*tiles, *board, r);
                                             });
        ContentSchema::Register(ContentDocument::SectionNameOf(OpponentContent::FileName),
                                [](ContentReader& r) {
                                    const OpponentContent opponent = OpponentContent::Read(r);
                                    if (r.Ok()) CheckTiers(opponent, r);
                                });
        ContentSchema::Register(ContentDocument::SectionNameOf(ScreensContent::FileName),
                                [](ContentReader& r) { ScreensContent::Read(r); });
        // effects.json: the thrown, poison, unit and ice kinds (read by their own templates).
        EffectsContent::RegisterSchema();
        return true;
    }();
    (void)once;
}

} // namespace ps
