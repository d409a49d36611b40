/*
 * Reads the screens section: canvas scaling, animation timings, the texts and colours of the
 * gameplay screen, and the titles. It starts from a default-built value and fills it field by
 * field. The optional reads pass the field's present value as the fallback, so the defaults live
 * in the struct and not here. The Required reads have no fallback, so the content must supply
 * them.
 */
#include "app/ScreensContent.h"

#include "app/ContentValues.h"
#include "platform/content/ContentReader.h"

namespace ps {

ScreensContent ScreensContent::Read(ContentReader& r) {
    ScreensContent s;
    s.referenceResolution =
        ContentValues::ReadVec2(r, "/referenceResolution", s.referenceResolution, {.min = 100, .max = 10000});
    s.matchWidthOrHeight = r.Float("/matchWidthOrHeight", s.matchWidthOrHeight, {.min = 0, .max = 1});
    s.AnimationDuration = r.Float("/AnimationDuration", s.AnimationDuration, {.min = 0, .max = 5});
    // The ease fields all accept the same list of choices, so a new ease is added in ContentValues
    // rather than here.
    s.AnimationEase = r.Enum("/AnimationEase", s.AnimationEase, ContentValues::EaseChoices());
    s.FlashDuration = r.Float("/FlashDuration", s.FlashDuration, {.min = 0, .max = 5});
    s.FlashEase = r.Enum("/FlashEase", s.FlashEase, ContentValues::EaseChoices());

    ContentReader g = r.RequiredObject("/gameplay");
    Gameplay& gp = s.gameplay;
    gp.timerWarning = g.RequiredInt("/timerWarning", {.min = 0, .max = 60});
    gp.easeTurnInfoIN = g.Enum("/easeTurnInfoIN", gp.easeTurnInfoIN, ContentValues::EaseChoices());
    gp.easeTurnInfoOUT = g.Enum("/easeTurnInfoOUT", gp.easeTurnInfoOUT, ContentValues::EaseChoices());
    gp.easeTurnInfoMancheIN =
        g.Enum("/easeTurnInfoMancheIN", gp.easeTurnInfoMancheIN, ContentValues::EaseChoices());
    gp.easeTurnInfoMancheOUT =
        g.Enum("/easeTurnInfoMancheOUT", gp.easeTurnInfoMancheOUT, ContentValues::EaseChoices());
    // These texts have no fallback, so leaving one out is a problem in the content.
    gp.turnPlayerText = g.RequiredString("/turnPlayerText");
    gp.turnOpponentText = g.RequiredString("/turnOpponentText");
    gp.text1 = g.RequiredString("/text1");
    gp.text2 = g.RequiredString("/text2");
    gp.text3 = g.RequiredString("/text3");
    gp.tutoWarningText = g.RequiredString("/tutoWarningText");
    gp.bannerColor = ContentValues::ReadColor(g, "/bannerColor", gp.bannerColor);
    gp.textColor = ContentValues::ReadColor(g, "/textColor", gp.textColor);
    gp.timerColor = ContentValues::ReadColor(g, "/timerColor", gp.timerColor);
    gp.warningColor = ContentValues::ReadColor(g, "/warningColor", gp.warningColor);
    gp.lifeBackColor = ContentValues::ReadColor(g, "/lifeBackColor", gp.lifeBackColor);

    // Unlike gameplay, this object is optional; without it the three titles keep their defaults.
    ContentReader t = r.Object("/titles");
    s.titles.title = t.String("/title", s.titles.title);
    s.titles.success = t.String("/success", s.titles.success);
    s.titles.gameOver = t.String("/gameOver", s.titles.gameOver);
    return s;
}

} // namespace ps
