#pragma once
// The milestone events that the attribution service learns of, with their names as sent.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "sdks/customer/admonitor.hpp"

namespace ost::sdks {

enum class TrackOnce { Installation, Role, Never };

struct TrackEvent {
    int number = 0;
    std::string_view name;
    TrackOnce once = TrackOnce::Installation;
};

inline constexpr std::array kTrackEvents{
    TrackEvent{1, "启动游戏"},
    TrackEvent{2, "热更游戏资源开始"},
    TrackEvent{3, "热更游戏资源结束"},
    TrackEvent{4, "开始获取游戏前公告内容"},
    TrackEvent{5, "获取完成游戏前公告内容"},
    TrackEvent{6, "没有游戏前公告进入登录操作"},
    TrackEvent{7, "获取用户中心路由开始"},
    TrackEvent{8, "获取用户中心路由结束"},
    TrackEvent{9, "设备号登陆开始"},
    TrackEvent{10, "设备号登陆结束"},
    TrackEvent{11, "社交账号登录开始"},
    TrackEvent{12, "社交账号登录结束"},
    TrackEvent{14, "快速注册登陆结束"},
    TrackEvent{15, "拉取区服列表开始"},
    TrackEvent{16, "拉取区服列表结束"},
    TrackEvent{17, "创建角色成功", TrackOnce::Role},
    TrackEvent{18, "登陆到主界面成功", TrackOnce::Role},
    TrackEvent{21, "玩家分享", TrackOnce::Never},
    TrackEvent{24, "开始充值", TrackOnce::Never},
    TrackEvent{26, "充值成功", TrackOnce::Never},
    TrackEvent{27, "取消充值", TrackOnce::Never},
    TrackEvent{28, "充值失败", TrackOnce::Never},
    TrackEvent{29, "查询有漏掉", TrackOnce::Never},
    TrackEvent{30, "验证订单成功", TrackOnce::Never},
    TrackEvent{31, "验证订单失败", TrackOnce::Never},
    TrackEvent{32, "创建订单失败", TrackOnce::Never},
    TrackEvent{33, "半包玩家数量"},
    TrackEvent{34, "4G半包资源开始下载"},
    TrackEvent{35, "4G半包资源下载完成"},
    TrackEvent{36, "wifi半包资源开始下载"},
    TrackEvent{37, "wifi半包资源下载完成"},
    TrackEvent{38, "大区选择"},
    TrackEvent{39, "拉取热更配置成功"},
    TrackEvent{40, "预加载资源成功"},
};

/// The event of that number, ready to send (role id and extra value left to the caller); nullopt for a number that
/// is not sent.
inline std::optional<AdCustomEvent> trackEvent(int number) {
    for (const auto& e : kTrackEvents)
        if (e.number == number)
            return AdCustomEvent{.eventId = "event_" + std::to_string(number),
                                 .eventName = std::string(e.name),
                                 .isRepeat = e.once == TrackOnce::Never};
    return std::nullopt;
}

}  // namespace ost::sdks
