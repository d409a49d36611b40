/*
 * Installs each fake behind its service class for the lifetime of the world, so a test scripts a
 * public member and the code under test reaches the same object through the service.
 */
#pragma once
// A test world whose web, analytics, attribution, review, social and browser services are fakes.
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/FakeAnalytics.h"
#include "platform/services/FakeAttribution.h"
#include "platform/services/FakeSocialClient.h"
#include "platform/services/FakeStoreReview.h"
#include "platform/services/FakeWebBrowser.h"
#include "platform/services/FakeWebClient.h"
#include "platform/services/SocialService.h"
#include "platform/services/StoreReviewService.h"
#include "platform/services/WebBrowserService.h"
#include "platform/services/WebService.h"
#include "support/TestWorld.h"

namespace ps::test {

struct ServicesWorld : TestWorld {
    FakeWebClient web;
    FakeWebBrowser browser;
    FakeAnalytics analytics;
    FakeAttribution attribution;
    FakeStoreReview review;
    FakeSocialClient social;

  private:
    // The scopes stand after the fakes because members are destroyed in reverse order: each scope
    // ends while the fake it refers to still exists.
    WebService::Scope webScope{web};
    WebBrowserService::Scope browserScope{browser};
    AnalyticsService::Scope analyticsScope{analytics};
    AttributionService::Scope attributionScope{attribution};
    StoreReviewService::Scope reviewScope{review};
    SocialService::Scope socialScope{social};
};

} // namespace ps::test
