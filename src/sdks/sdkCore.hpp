#pragma once
// The SDK's core, made once per start of the launcher and dropped by a restart: configuration, run-time state,
// transport, route, error log, tracking, push tokens and the environment, wired together in order.

#include "sdks/action/errAction.hpp"
#include "sdks/action/routeAction.hpp"
#include "sdks/configs/sdkConfig.hpp"
#include "sdks/configs/sdkState.hpp"
#include "sdks/configs/sdkTexts.hpp"
#include "sdks/customer/admonitor.hpp"
#include "sdks/customer/localAds.hpp"
#include "sdks/envAPIs.hpp"
#include "sdks/file/adsFile.hpp"
#include "sdks/file/errFile.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/notification.hpp"
#include "sdks/sdkServices.hpp"
#include "sdks/sdkSettings.hpp"
#include "sdks/tools/sdkTools.hpp"

namespace ost::sdks {

struct SdkCore {
    SdkCore(SdkServices& services, const SdkSettings& settings, SdkTextLoader texts)
        : services(services),
          texts(std::move(texts)),
          config(settings, services.bridge, services.device, this->texts),
          tools(services),
          net(services, config, tools),
          route(net, state),
          errFile(services, state),
          errAction(net, tools, errFile),
          adsFile(services.folders),
          localAds(net, tools, adsFile),
          ads(services, config, tools, localAds),
          notification(net, state, tools),
          env(config, state, services.archive, ads, services.bridge) {}
    SdkCore(const SdkCore&) = delete;
    SdkCore& operator=(const SdkCore&) = delete;

    SdkServices& services;
    SdkTexts texts;
    SdkConfig config;
    SdkState state;
    SdkTools tools;
    NetModule net;
    RouteAction route;
    ErrFile errFile;
    ErrAction errAction;
    AdsFile adsFile;
    LocalAds localAds;
    AdMonitor ads;
    Notification notification;
    EnvAPIs env;
};

}  // namespace ost::sdks
