#include "app/content/ScreensContent.h"

#include "app/content/ContentValues.h"
#include "platform/content/ContentReader.h"

namespace ps {

ScreensContent ScreensContent::Read(ContentReader& r) {
    ScreensContent s;
    s.referenceResolution =
        ContentValues::ReadVec2(r, "/referenceResolution", s.referenceResolution, {.min = 100, .max = 10000});
    s.matchWidthOrHeight = r.Float("/matchWidthOrHeight", s.matchWidthOrHeight, {.min = 0, .max = 1});
    s.AnimationDuration = r.Float("/AnimationDuration", s.AnimationDuration, {.min = 0, .max = 5});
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

    // The title screen, its matchmaking view and the versus intro. The waits of the fake search
    // and the intro's curve have no default: they are the content's to set.
    ContentReader t = r.RequiredObject("/title");
    TitleScreen::Content& title = s.title;
    title.title = t.String("/title", title.title);
    title.playText = t.String("/playText", title.playText);
    title.versusText = t.String("/versusText", title.versusText);
    title.timeLookingForPlayer =
        ContentValues::RequiredInterval(t, "/timeLookingForPlayer", {.min = 0, .max = 60});
    title.maxCharacter = t.Int("/maxCharacter", title.maxCharacter, {.min = 1, .max = 40});
    title.delayStart = t.Float("/delayStart", title.delayStart, {.min = 0, .max = 10});
    title.effectEnd = t.RequiredEnum<Ease>("/effectEnd", ContentValues::EaseChoices());
    title.backColor = ContentValues::ReadColor(t, "/backColor", title.backColor);
    title.buttonColor = ContentValues::ReadColor(t, "/buttonColor", title.buttonColor);
    title.textColor = ContentValues::ReadColor(t, "/textColor", title.textColor);
    title.playerColor = ContentValues::ReadColor(t, "/playerColor", title.playerColor);
    title.opponentColor = ContentValues::ReadColor(t, "/opponentColor", title.opponentColor);
    title.emblemColor = ContentValues::ReadColor(t, "/emblemColor", title.emblemColor);

    ContentReader res = r.Object("/results");
    ResultScreens::Content& results = s.results;
    results.successTitle = res.String("/successTitle", results.successTitle);
    results.gameOverTitle = res.String("/gameOverTitle", results.gameOverTitle);
    results.rankLabel = res.String("/rankLabel", results.rankLabel);
    results.collectText = res.String("/collectText", results.collectText);
    results.doubleText = res.String("/doubleText", results.doubleText);
    results.continueText = res.String("/continueText", results.continueText);
    results.backColor = ContentValues::ReadColor(res, "/backColor", results.backColor);
    results.successColor = ContentValues::ReadColor(res, "/successColor", results.successColor);
    results.gameOverColor = ContentValues::ReadColor(res, "/gameOverColor", results.gameOverColor);
    results.textColor = ContentValues::ReadColor(res, "/textColor", results.textColor);
    results.buttonColor = ContentValues::ReadColor(res, "/buttonColor", results.buttonColor);
    results.doubleColor = ContentValues::ReadColor(res, "/doubleColor", results.doubleColor);
    results.goldColor = ContentValues::ReadColor(res, "/goldColor", results.goldColor);

    ContentReader gold = r.Object("/gold");
    s.gold.backColor = ContentValues::ReadColor(gold, "/backColor", s.gold.backColor);
    s.gold.coinColor = ContentValues::ReadColor(gold, "/coinColor", s.gold.coinColor);
    s.gold.textColor = ContentValues::ReadColor(gold, "/textColor", s.gold.textColor);
    return s;
}

} // namespace ps
