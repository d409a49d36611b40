/*
 * Reads the board section into a BoardContent, checking ranges and a few rules that a range cannot
 * express, and answers two questions about board sizes. Problems are reported to the reader while
 * reading carries on, so one pass can gather several of them. A returned BoardContent may
 * therefore hold rejected values, and the caller has to look at the reader's problems before using
 * it.
 */
#include "app/content/BoardContent.h"

#include "app/content/ContentValues.h"
#include "platform/content/ContentReader.h"

#include <algorithm>
#include <fmt/format.h>

namespace ps {
namespace {

// Board sizes: [columns, rows], whole numbers, at least two tiles (a board of fewer has no pair
// and its round would never start).
std::vector<Vec2> ReadSizes(ContentReader& r, std::string_view pointer) {
    std::vector<Vec2> sizes;
    const std::vector<ContentReader> items = r.RequiredItems(pointer, {.min = 1, .max = 50});
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The items serve only for their count. Each size is read through the parent reader with
        // its index in the pointer, such as /sizeBoard/2 for the third one, and problems are
        // reported at that same place.
        const std::string at = fmt::format("{}/{}", pointer, i);
        Vec2 size = ContentValues::RequiredVec2(r, at, {.min = 1, .max = 12});
        // The round trip through int drops any fraction, so 3.5 becomes 3 and no longer compares
        // equal, while 4 passes.
        if (size.x != static_cast<float>(static_cast<int>(size.x)) ||
            size.y != static_cast<float>(static_cast<int>(size.y))) {
            // The tile count is judged only for whole sizes, so a size gets at most one of these
            // two messages. A 1 by 1 board is refused and 1 by 2 is the smallest accepted.
            r.Expected(at, "[columns, rows] as whole numbers");
        } else if (size.x * size.y < 2) {
            r.Expected(at, "a board of at least two tiles");
        }
        // A refused size is still added, which keeps the list's indices in step with the file's
        // entries.
        sizes.push_back(size);
    }
    return sizes;
}

} // namespace

BoardContent BoardContent::Read(ContentReader& r) {
    BoardContent b;
    b.PreviewStart = r.Bool("/PreviewStart", b.PreviewStart);
    b.sizeBoardTutorial = ReadSizes(r, "/sizeBoardTutorial");
    b.sizeBoard = ReadSizes(r, "/sizeBoard");
    b.spaceTiles = ContentValues::RequiredVec2(r, "/spaceTiles", {.min = 0, .max = 5});
    // One range shared by the four plain timings below; maxWaitPredictedBlow has its own, with a
    // lower bound above zero.
    const ContentRange seconds{.min = 0, .max = 30};
    b.timeDiscoverStart = r.Float("/timeDiscoverStart", b.timeDiscoverStart, seconds);
    b.timeCheckScore = r.Float("/timeCheckScore", b.timeCheckScore, seconds);
    b.delayWrongTiles = r.RequiredFloat("/delayWrongTiles", seconds);
    b.timerNextManche = r.RequiredFloat("/timerNextManche", seconds);
    b.maxWaitPredictedBlow =
        r.Float("/maxWaitPredictedBlow", b.maxWaitPredictedBlow, {.min = 0.5, .max = 60});
    b.boardHeight = r.Float("/boardHeight", b.boardHeight, {.min = 0, .max = 5});
    b.towerDistance = r.Float("/towerDistance", b.towerDistance, {.min = 1, .max = 50});

    ContentReader tile = r.RequiredObject("/tile");
    b.tile.sizeTile = ContentValues::RequiredVec2(tile, "/sizeTile", {.min = 0.1, .max = 10});
    b.tile.thickness = tile.Float("/thickness", b.tile.thickness, {.min = 0.01, .max = 2});
    b.tile.speedTurn = tile.RequiredFloat("/speedTurn", {.min = 0.05, .max = 5});
    // Material slots run from 0 to 2, and the same bounds hold for all three indices.
    const ContentRange slot{.min = 0, .max = 2};
    b.tile.indexMat = tile.Int("/indexMat", b.tile.indexMat, slot);
    b.tile.indexMatBorder = tile.Int("/indexMatBorder", b.tile.indexMatBorder, slot);
    b.tile.indexBackMat = tile.RequiredInt("/indexBackMat", slot);
    // Compared only when the file gives indexBackMat, so a missing one is not also reported as a
    // clash. With indexMat at its default of 2, a back slot of 2 is refused while 0 or 1 passes.
    // The border may share the face's slot, as it does by default.
    if (tile.Has("/indexBackMat") && b.tile.indexBackMat == b.tile.indexMat)
        tile.Expected("/indexBackMat", "a slot other than the face's (indexMat)");
    b.tile.bodyColor = ContentValues::ReadColor(tile, "/bodyColor", b.tile.bodyColor);
    b.tile.tutoColor = ContentValues::ReadColor(tile, "/tutoColor", b.tile.tutoColor);

    ContentReader dmg = r.RequiredObject("/dmg");
    b.dmg.delayAnim = dmg.RequiredFloat("/delayAnim", {.min = 0.1, .max = 10});
    b.dmg.hauteurMoveY = dmg.RequiredFloat("/hauteurMoveY", {.min = 0, .max = 10});
    b.dmg.colorDmg = ContentValues::RequiredColor(dmg, "/colorDmg");
    b.dmg.colorHeal = ContentValues::RequiredColor(dmg, "/colorHeal");
    b.dmg.characterSize = dmg.Float("/characterSize", b.dmg.characterSize, {.min = 0.05, .max = 5});

    // Unlike tile and dmg, decor and camera are optional objects whose values all have defaults to
    // fall back on.
    ContentReader decor = r.Object("/decor");
    b.decor.boardColor = ContentValues::ReadColor(decor, "/boardColor", b.decor.boardColor);
    b.decor.pathColor = ContentValues::ReadColor(decor, "/pathColor", b.decor.pathColor);
    b.decor.pathMargin = decor.Float("/pathMargin", b.decor.pathMargin, {.min = 0, .max = 10});

    // Entries are appended in file order, because a level finds its decor by position in this
    // list. Each starts from a fresh Level, so nothing carries over from the one before.
    for (ContentReader level : r.RequiredItems("/levelHolder", {.min = 1, .max = 100})) {
        Level l;
        l.name = level.RequiredString("/name");
        l.groundColor = ContentValues::RequiredColor(level, "/groundColor");
        l.propColor = ContentValues::RequiredColor(level, "/propColor");
        b.levelHolder.push_back(std::move(l));
    }

    ContentReader camera = r.Object("/camera");
    b.camera.position = ContentValues::ReadVec3(camera, "/position", b.camera.position);
    b.camera.lookAt = ContentValues::ReadVec3(camera, "/lookAt", b.camera.lookAt);
    b.camera.fieldOfView = camera.Float("/fieldOfView", b.camera.fieldOfView, {.min = 10, .max = 120});
    b.camera.backgroundColor = ContentValues::ReadColor(camera, "/backgroundColor", b.camera.backgroundColor);
    return b;
}

std::int32_t BoardContent::PairsOf(Vec2 size) {
    // The integer division drops the lone tile: 3 by 3 gives 9 tiles and 4 pairs.
    const int n = static_cast<int>(size.x * size.y);
    return n / 2;
}

Vec2 BoardContent::LargestBoard() const {
    // Width and depth are maximised separately, so the result may match no single board: 4 by 3
    // and 2 by 5 give 4 by 5. Starting from 1 by 1 keeps the result usable as a size even when
    // both tables are empty.
    Vec2 largest{1, 1};
    for (const auto* table : {&sizeBoard, &sizeBoardTutorial})
        for (Vec2 s : *table)
            largest = glm::max(largest, s);
    return largest;
}

} // namespace ps
