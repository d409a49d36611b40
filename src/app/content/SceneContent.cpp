/*
 * Loads every section of the content into one SceneContent and checks the rules that no single
 * value can show: that a board can be dealt, that it fits the screen, that a match can end and
 * that the computer's thinking fits in a turn. The checks are reached by two paths, Read for
 * loading and the functions set up by RegisterSchema for checking files, so a new rule has to be
 * added to both. Rules that span sections wait until the sections they need are free of problems,
 * so that one mistake is not reported again as another.
 */
#include "app/content/SceneContent.h"

#include "app/content/EffectsContent.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"

#include <algorithm>
#include <fmt/format.h>

namespace ps {
namespace {

// Registers the schema while the program starts. RegisterSchema returns nothing, so the comma
// operator supplies the value for the constant.
const bool registered = (SceneContent::RegisterSchema(), true);

// Reads a section, runs its extra checks while it is still clean, and collects its problems.
template <class Section, class Check>
Section ReadSection(const ContentDocument& document, std::vector<ContentError>& errors, bool& clean,
                    Check check) {
    // The section's type names its own file and its own Read, so a new section needs both members
    // to be loaded through here.
    ContentReader reader(document, Section::FileName);
    Section section = Section::Read(reader);
    // The checks may therefore count on a section that was read without a problem, and need not
    // test its values again.
    if (reader.Ok()) check(section, reader);
    // Has to follow all the reading, since a key not asked for yet would count as unread. The
    // clean flag is taken after it, so an error added here or by the check counts too.
    reader.ReportUnreadKeys();
    clean = reader.Ok();
    // Appended, so the caller gets the problems of all sections in one list, in the order they
    // were read.
    errors.insert(errors.end(), reader.Errors().begin(), reader.Errors().end());
    return section;
}

// A section read on its own, for a check that needs it; nothing when it is absent or has
// problems of its own (its own checks report those).
template <class Section> std::optional<Section> CleanSection(const ContentDocument& document) {
    // Tested before a reader is made, so an absent section gives nothing instead of a section full
    // of defaults.
    if (!document.Section(ContentDocument::SectionNameOf(Section::FileName))) return std::nullopt;
    ContentReader reader(document, Section::FileName);
    Section section = Section::Read(reader);
    // The problems found here vanish with this local reader, which keeps them from being reported
    // twice.
    if (!reader.Ok()) return std::nullopt;
    return section;
}

// A kind of the catalogue as the deal sees it.
struct Offered {
    typeTiles type;
    // The kind's RatioRarety. Only a weight of 1 or more lets the kind be drawn from the rarity
    // urn.
    std::int32_t weight;
    bool takesLife;
};

// The kinds a match may deal, in catalogue order: tiles.json's, then effects.json's, the first
// entry of a kind standing for it, the kinds left out of every match dropped.
std::vector<Offered> Catalogue(const TilesContent& tiles, const EffectsContent& effects) {
    // The order of the two loops at the end matters, because the first entry of a kind wins. A
    // kind with weight 0 in tiles.json and 5 in effects.json stays in the catalogue with weight 0.
    std::vector<Offered> kinds;
    auto add = [&](typeTiles type, std::int32_t weight, bool takesLife) {
        if (std::find(tiles.avoidTiles.begin(), tiles.avoidTiles.end(), type) != tiles.avoidTiles.end())
            return;
        if (std::any_of(kinds.begin(), kinds.end(), [&](const Offered& k) { return k.type == type; })) return;
        kinds.push_back({type, weight, takesLife});
    };
    for (const TilesContent::Entry& e : tiles.listTiles)
        add(e.scriptEffect.type, e.RatioRarety, SceneContent::TakesLife(e.scriptEffect));
    for (const EffectsContent::Kind& k : effects.kinds)
        add(k.type, k.RatioRarety, SceneContent::TakesLife(k));
    return kinds;
}

// Whether a board of `size` needs a rarity draw that the urn of `kinds` cannot give.
bool DealFails(const std::vector<Offered>& kinds, Vec2 size) {
    // With 10 kinds, a board of 8 pairs needs no draw at all. One of 12 pairs has 2 left over for
    // the urn, which then needs at least one kind of weight 1 or more.
    if (BoardContent::PairsOf(size) <= static_cast<int>(kinds.size())) return false;
    return std::none_of(kinds.begin(), kinds.end(), [](const Offered& k) { return k.weight >= 1; });
}

std::string SizeText(Vec2 size) {
    return fmt::format("{} x {} ({} pairs)", static_cast<int>(size.x), static_cast<int>(size.y),
                       BoardContent::PairsOf(size));
}

// Both includes the opponent; Own and None leave it untouched.
bool AimsAtOpponent(TargetType target) {
    return target == TargetType::Opponent || target == TargetType::Both;
}

// effects.json as a check of another file sees it: absent from a whole folder it offers nothing
// (the match deals tiles.json's kinds only); absent from a file checked alone, or with problems
// of its own, it is unknown and the checks that need it wait for it.
std::optional<EffectsContent> EffectsOf(const ContentDocument& document) {
    // An empty EffectsContent and nullopt mean different things to the callers: the first is a
    // known catalogue without kinds, the second tells them to skip their check.
    if (!document.Section(ContentDocument::SectionNameOf(EffectsContent::FileName)))
        return document.IsWholeFolder() ? std::optional<EffectsContent>(EffectsContent{}) : std::nullopt;
    return CleanSection<EffectsContent>(document);
}

} // namespace

// The order of the sections is a dependency: the check of the tiles uses c.board and c.effects, so
// both have to be filled before it. An error in one section does not stop the others from being
// read.
SceneContent SceneContent::Read(const ContentDocument& document, std::vector<ContentError>& errors) {
    (void)registered;
    SceneContent c;
    bool clean = true;
    // The board and the effects have flags of their own because the tiles' check asks for them
    // later. The other sections share one flag, which each of them overwrites.
    bool boardClean = true;
    bool effectsClean = true;
    c.match = ReadSection<MatchContent>(document, errors, clean, CheckThinkingTimes);
    c.board = ReadSection<BoardContent>(document, errors, boardClean, CheckBoardsFit);
    // effects.json before tiles.json, as the schema checks the files in name order.
    c.effects = ReadSection<EffectsContent>(document, errors, effectsClean,
                                            [&](const EffectsContent& effects, ContentReader& r) {
                                                // c.tiles is not filled yet at this point, so the
                                                // tiles are read separately. If they are absent or
                                                // have problems, only repeats within effects.json
                                                // are looked for.
                                                const auto tiles = CleanSection<TilesContent>(document);
                                                WarnRepeatedKinds(tiles ? &*tiles : nullptr, effects, r);
                                            });
    c.tiles =
        ReadSection<TilesContent>(document, errors, clean, [&](const TilesContent& tiles, ContentReader& r) {
            WarnRepeatedKinds(tiles, r);
            // Without a sound list of effects the catalogue is incomplete, and a kind missing from
            // it could be the very one that satisfies the checks below.
            if (!effectsClean) return;
            CheckMatchCanEnd(tiles, c.effects, r);
            // Asking the reader again skips the deal check when the match check has just
            // complained about the same list.
            if (boardClean && r.Ok()) CheckDeal(tiles, c.effects, c.board, r);
        });
    c.opponent = ReadSection<OpponentContent>(document, errors, clean, WarnTiers);
    c.screens =
        ReadSection<ScreensContent>(document, errors, clean, [](const ScreensContent&, ContentReader&) {});
    c.shop = ReadSection<ShopContent>(document, errors, clean, [](const ShopContent&, ContentReader&) {});
    c.rewards =
        ReadSection<RewardsContent>(document, errors, clean, [](const RewardsContent&, ContentReader&) {});
    return c;
}

// All three conditions are needed: a Bones_Tile with an amount of -2 aimed at Both counts, while
// the same tile aimed at Own, or with an amount of 2, does not.
bool SceneContent::TakesLife(const TilesContent::Effect& e) {
    return e.amountToEdit < 0 && AimsAtOpponent(e.target) &&
           e.effectClass == TilesContent::EffectClass::Bones_Tile;
}

// The counterpart for the kinds of effects.json. Every class but poison takes life through a
// negative amount, whatever the class is.
bool SceneContent::TakesLife(const EffectsContent::Kind& k) {
    if (!AimsAtOpponent(k.target)) return false;
    // A poison's amount is what each of the victim's poisoned turns costs it.
    if (k.effectClass == EffectsContent::EffectClass::Poison_Tile)
        return k.amountToEdit > 0 && k.turnPoison > 0;
    return k.amountToEdit < 0;
}

// Tries the catalogues a match can be left with against every board size and reports the first
// that fails. Expects sections without problems of their own.
void SceneContent::CheckDeal(const TilesContent& tiles, const EffectsContent& effects,
                             const BoardContent& board, ContentReader& tilesReader) {
    const std::vector<Offered> offered = Catalogue(tiles, effects);
    const std::string fix = "at least one kind with a RatioRarety of 1 or more among the kinds taking part";

    // The tutorial leaves the heal kind out and nothing else.
    std::vector<Offered> tutorial = offered;
    std::erase_if(tutorial, [](const Offered& k) { return k.type == typeTiles::Heal; });
    for (Vec2 size : board.sizeBoardTutorial) {
        if (!DealFails(tutorial, size)) continue;
        tilesReader.Problem(
            "/listTiles",
            fmt::format("expected {}: the tutorial board of {} deals more pairs than its {} kinds "
                        "(Heal left out), and the rarity urn for the rest would be empty",
                        fix, SizeText(size), tutorial.size()));
        // One report is enough, as the advice is the same for every size.
        return;
    }

    // Any other match may leave out one kind of those taking part, or none.
    std::vector<std::optional<typeTiles>> leftOut{std::nullopt};
    // The empty first entry stands for the full catalogue. The others matter when the urn hangs on
    // a single kind: with weights 0, 0 and 5, a board of 4 pairs can be dealt from all three, but
    // not once the third is left out.
    for (const Offered& k : offered)
        leftOut.push_back(k.type);
    for (const auto& removed : leftOut) {
        // A fresh copy each time, so that only one kind is missing at once.
        std::vector<Offered> kinds = offered;
        if (removed) std::erase_if(kinds, [&](const Offered& k) { return k.type == *removed; });
        for (Vec2 size : board.sizeBoard) {
            if (!DealFails(kinds, size)) continue;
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

// Projects the four outer corners of each board through the game camera and compares the box
// around them with the visible part of the screen. Pixels are measured from the top left corner.
void SceneContent::CheckBoardsFit(const BoardContent& board, ContentReader& boardReader) {
    // The narrowest screen the game is laid out for (9:16, the desktop window's), in its pixels,
    // less the bottom strip the banner ad takes from the fifth game on.
    constexpr float Width = 540, Height = 960, Banner = 100;
    const BoardContent::View& view = board.camera;
    const Vec3 forward = view.lookAt - view.position;
    if (glm::length(forward) < 1e-4f) return; // no direction: nothing to measure against
    // The transpose of a rotation is its inverse, so this turns world directions into camera
    // directions.
    const glm::mat3 back = glm::transpose(glm::mat3_cast(math::LookRotation(forward)));
    Mat4 toCamera(back);
    // The fourth column is the translation. Rotating the camera's position and negating it puts
    // the camera at the origin.
    toCamera[3] = Vec4(-(back * view.position), 1.0f);
    // Left-handed, with depth from -1 to 1, the near plane at 0.3 and the far plane at 1000.
    const Mat4 toScreen =
        glm::perspectiveLH_NO(view.fieldOfView * math::Deg2Rad, Width / Height, 0.3f, 1000.0f) * toCamera;
    // The step from one tile to the next. Multiplying by the count adds one gap too many, which is
    // taken off again below: 4 tiles of 1 with gaps of 0.2 span 4 * 1.2 - 0.2 = 4.6, so half is
    // 2.3.
    const Vec2 pitch = board.tile.sizeTile + board.spaceTiles;
    // The corners are measured at the upper face of the tiles, not at the board.
    const float top = board.boardHeight + board.tile.thickness;
    auto check = [&](const std::vector<Vec2>& sizes, const char* table) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            // The tiles' outer edges; the grid is centred on the board.
            const Vec2 half = (sizes[i] * pitch - board.spaceTiles) * 0.5f;
            // The box starts inside out, so the first corner sets all four of its sides.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            bool behind = false;
            for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                const Vec4 clip = toScreen * Vec4(corner.x * half.x, top, corner.y * half.y, 1.0f);
                // With this projection w is the distance in front of the camera. At the near plane
                // or closer the corner is not drawn, and dividing by a w of zero or less would
                // give a meaningless position.
                if (clip.w <= 0.3f) {
                    behind = true;
                    break;
                }
                // Maps -1 to 1 onto 0 to 540, so the middle lands on 270.
                const float x = (clip.x / clip.w * 0.5f + 0.5f) * Width;
                // Screen y runs downwards, hence the subtraction: 1 becomes 0 and -1 becomes 960.
                const float y = (0.5f - clip.y / clip.w * 0.5f) * Height;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
            // The lower limit is 960 - 100 = 860, which keeps the banner's strip free.
            if (!behind && x0 >= 0 && x1 <= Width && y0 >= 0 && y1 <= Height - Banner) continue;
            const std::string where =
                behind ? std::string("reaches behind the camera")
                       : fmt::format("spans x {:.0f} to {:.0f} and y {:.0f} to {:.0f}", x0, x1, y0, y1);
            boardReader.Expected(
                fmt::format("/{}/{}", table, i),
                fmt::format("a board whose tiles all show on a portrait screen: the board of {} {} on a "
                            "{:.0f} x {:.0f} screen through the camera, whose tiles must lie within x 0 to "
                            "{:.0f} and y 0 to {:.0f} (above the banner); a tile off screen cannot be "
                            "turned and its round never ends",
                            SizeText(sizes[i]), where, Width, Height, Width, Height - Banner));
            // Leaves the lambda only, so the other table is still checked and each table can
            // report one size.
            return;
        }
    };
    check(board.sizeBoardTutorial, "sizeBoardTutorial");
    check(board.sizeBoard, "sizeBoard");
}

// Counts over the catalogue and not over the raw lists, so a repeated kind counts once and a kind
// kept out of every match does not count.
void SceneContent::CheckMatchCanEnd(const TilesContent& tiles, const EffectsContent& effects,
                                    ContentReader& tilesReader) {
    const std::vector<Offered> offered = Catalogue(tiles, effects);
    const auto lifeTaking =
        std::count_if(offered.begin(), offered.end(), [](const Offered& k) { return k.takesLife; });
    // Two are needed because a match may leave out either one, and the other still has to be
    // there.
    if (lifeTaking >= 2) return;
    tilesReader.Problem(
        "/listTiles",
        fmt::format("expected at least two kinds that take life from the opponent (bones, a thrown "
                    "spell, a poison or units aimed at the Opponent or Both, in tiles.json or "
                    "effects.json), got {}: a match leaves one kind out, and a match without a blow "
                    "never ends",
                    lifeTaking));
}

// Each entry is compared only with those before it, so the first of a kind draws no warning: for
// the kinds A, B, A only index 2 is named.
void SceneContent::WarnRepeatedKinds(const TilesContent& tiles, ContentReader& tilesReader) {
    for (std::size_t i = 0; i < tiles.listTiles.size(); ++i) {
        const typeTiles type = tiles.listTiles[i].scriptEffect.type;
        const auto before = tiles.listTiles.begin() + static_cast<std::ptrdiff_t>(i);
        if (std::none_of(tiles.listTiles.begin(), before,
                         [&](const TilesContent::Entry& e) { return e.scriptEffect.type == type; }))
            continue;
        tilesReader.Warn(fmt::format("/listTiles/{}/scriptEffect/type", i),
                         fmt::format("Duplicata Tiles Effect : {} (the kind is offered already: this "
                                     "template is ignored, the first one plays)",
                                     EnumName(type)));
    }
}

void SceneContent::WarnRepeatedKinds(const TilesContent* tiles, const EffectsContent& effects,
                                     ContentReader& effectsReader) {
    for (std::size_t i = 0; i < effects.kinds.size(); ++i) {
        const typeTiles type = effects.kinds[i].type;
        const bool inTiles =
            tiles && std::any_of(tiles->listTiles.begin(), tiles->listTiles.end(),
                                 [&](const TilesContent::Entry& e) { return e.scriptEffect.type == type; });
        const auto before = effects.kinds.begin() + static_cast<std::ptrdiff_t>(i);
        const bool here = std::any_of(effects.kinds.begin(), before,
                                      [&](const EffectsContent::Kind& k) { return k.type == type; });
        // When both files hold an earlier entry, the message names tiles.json, because Catalogue
        // takes its kinds first.
        if (!inTiles && !here) continue;
        effectsReader.Warn(fmt::format("/kinds/{}/type", i),
                           fmt::format("Duplicata Tiles Effect : {} ({} offers the kind already: this "
                                       "template is ignored, the first one plays)",
                                       EnumName(type),
                                       inTiles ? TilesContent::FileName : EffectsContent::FileName));
    }
}

// Adds the upper ends (y) of both thinking ranges and holds them against the shorter of the normal
// and the tutorial turn. The sum must stay below it: with turns of 10 and 8 s, 3.5 + 4 passes and
// 4 + 4 is refused.
void SceneContent::CheckThinkingTimes(const MatchContent& match, ContentReader& matchReader) {
    const float turn = std::min(match.timeTurn, match.TimeTurnTutorial);
    const float longest = match.opponents.timeThinkingFirstMove.y + match.opponents.timeThinkingSecondMove.y;
    if (longest < turn) return;
    matchReader.Problem("/opponents/timeThinkingSecondMove",
                        fmt::format("expected thinking times that turn both tiles inside a turn: the longest "
                                    "first and second thinking add up to {} s, a turn lasts {} s",
                                    longest, turn));
}

// Looks for tiers listed twice, tiers that are used but not listed, and a gap below the first
// threshold. All of these are warnings, since the game has a fallback for each.
void SceneContent::WarnTiers(const OpponentContent& opponent, ContentReader& opponentReader) {
    const std::vector<IA>& tiers = opponent.listIA;
    auto listed = [&](typeIA tier) {
        return std::any_of(tiers.begin(), tiers.end(), [&](const IA& ia) { return ia.type == tier; });
    };
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const auto before = tiers.begin() + static_cast<std::ptrdiff_t>(i);
        // Searches only the records before this one, so the record that takes effect is not warned
        // of.
        if (std::none_of(tiers.begin(), before, [&](const IA& ia) { return ia.type == tiers[i].type; }))
            continue;
        opponentReader.Warn(fmt::format("/listIA/{}/type", i),
                            fmt::format("Already Contain Key : {} (the tier is listed already: this record "
                                        "is ignored, the first one plays)",
                                        EnumName(tiers[i].type)));
    }
    if (!listed(typeIA::Tutorial))
        opponentReader.Warn("/listIA", "Dont contain stats for IA : Tutorial (the first match plays with "
                                       "baseIA)");
    const std::vector<PalierOpponent>& paliers = opponent.listPalier;
    for (std::size_t i = 0; i < paliers.size(); ++i) {
        const typeIA tier = paliers[i].levelOpponent;
        const auto before = paliers.begin() + static_cast<std::ptrdiff_t>(i);
        // Said once per tier, where the table first names it.
        if (listed(tier) || std::any_of(paliers.begin(), before,
                                        [&](const PalierOpponent& p) { return p.levelOpponent == tier; }))
            continue;
        opponentReader.Warn(
            fmt::format("/listPalier/{}/levelOpponent", i),
            fmt::format("Dont contain stats for IA : {} (its matches play with baseIA)", EnumName(tier)));
    }
    // With a first threshold of 3, the counts 0 to 2 are below the table. The test for an empty
    // table has to come first, as front() and back() need an entry.
    if (!paliers.empty() && paliers.front().countVictory > 0)
        opponentReader.Warn("/listPalier/0/countVictory",
                            fmt::format("a tier count below the first threshold ({}) gives the table's last "
                                        "tier ({})",
                                        paliers.front().countVictory,
                                        EnumName(paliers.back().levelOpponent)));
}

// Sets up the checks of single files. Register is for rules that one section can answer;
// RegisterDocumentCheck also receives the document, for rules that look into other sections.
void SceneContent::RegisterSchema() {
    // A local static, so the registration happens once however often this is called.
    static const bool once = [] {
        ContentSchema::Register(ContentDocument::SectionNameOf(MatchContent::FileName), [](ContentReader& r) {
            const MatchContent match = MatchContent::Read(r);
            if (r.Ok()) CheckThinkingTimes(match, r);
        });
        ContentSchema::Register(ContentDocument::SectionNameOf(BoardContent::FileName), [](ContentReader& r) {
            const BoardContent board = BoardContent::Read(r);
            if (r.Ok()) CheckBoardsFit(board, r);
        });
        ContentSchema::Register(ContentDocument::SectionNameOf(TilesContent::FileName), [](ContentReader& r) {
            const TilesContent tiles = TilesContent::Read(r);
            WarnRepeatedKinds(tiles, r);
        });
        // The catalogue spans tiles.json and effects.json, and the deal needs board.json too.
        ContentSchema::RegisterDocumentCheck(ContentDocument::SectionNameOf(TilesContent::FileName),
                                             [](const ContentDocument& document, ContentReader& r) {
                                                 // Problems already on the reader come first; judging
                                                 // the catalogue on top of them could blame the wrong
                                                 // thing.
                                                 if (!r.Ok()) return;
                                                 const auto tiles = CleanSection<TilesContent>(document);
                                                 const auto effects = EffectsOf(document);
                                                 // Either one missing means the catalogue is unknown,
                                                 // so nothing is reported.
                                                 if (!tiles || !effects) return;
                                                 CheckMatchCanEnd(*tiles, *effects, r);
                                                 // Keeps to one problem for the list, as Read does.
                                                 if (!r.Ok()) return;
                                                 if (const auto board = CleanSection<BoardContent>(document))
                                                     CheckDeal(*tiles, *effects, *board, r);
                                             });
        ContentSchema::RegisterDocumentCheck(ContentDocument::SectionNameOf(EffectsContent::FileName),
                                             [](const ContentDocument& document, ContentReader& r) {
                                                 if (!r.Ok()) return;
                                                 // This check is handed the document and not the
                                                 // section already read, so both files are read again
                                                 // here.
                                                 const auto effects = CleanSection<EffectsContent>(document);
                                                 const auto tiles = CleanSection<TilesContent>(document);
                                                 if (effects)
                                                     WarnRepeatedKinds(tiles ? &*tiles : nullptr, *effects,
                                                                       r);
                                             });
        ContentSchema::Register(ContentDocument::SectionNameOf(OpponentContent::FileName),
                                [](ContentReader& r) {
                                    const OpponentContent opponent = OpponentContent::Read(r);
                                    if (r.Ok()) WarnTiers(opponent, r);
                                });
        // The screens have no further rules, so the result is dropped and only the problems Read
        // leaves in the reader count.
        ContentSchema::Register(ContentDocument::SectionNameOf(ScreensContent::FileName),
                                [](ContentReader& r) { ScreensContent::Read(r); });
        // effects.json: the thrown, poison, unit and ice kinds (read by their own templates).
        EffectsContent::RegisterSchema();
        // The shop registers itself in the same way as the effects. The rewards are absent here
        // because their own source file registers them at start.
        ShopContent::RegisterSchema();
        return true;
    }();
    (void)once;
}

} // namespace ps
