// The SDK's English texts. The rows of this table that are not listed here hold the simplified-Chinese text as it
// stands (the table copies it), and `inviteWarning` is read from the simplified table.

#include "sdks/language/sdkLanguages.hpp"

namespace ost::sdks::language {

std::string_view english() {
    return R"json({
"itunesNetError": "Order verification failed, tap 'Confirm' to try again or tap 'Cancel' to skip.",
"notVerifiedOrder": "Please validate your uncompleted orders.",
"disableStore": "Please try again later",
"refundedProduct": "A product purchased before has been returned",
"cancelPurchase": "Purchase cancelled by player.",
"purchaseFail": "Purchase failed",
"unknowEvent": "Purchase failed, unknown event",
"uncheck": "You have orders to verify in other servers.",
"thisUncheck": "Purchase failed! Please make sure you verify order of this item on other servers first.",
"prompt": "Tip",
"reminder": "Kind Reminder",
"reconnect": "Restart",
"netError": "Connection failed",
"dataError": "Failed to fetch data",
"exit": "Do you want to quit the game?",
"loadError": "Loading failed, please check your connection.",
"appNetError": "Connection failed, please try to reconnect",
"bindSuccess": "Account successfully linked",
"bindSuccessConnect": "Account successfully linked, Please reconnect",
"accountWarning": "This account is cancellation",
"confirm": "Confirm",
"cancel": "Cancel",
"account": "Account",
"refuse": "Refuse",
"accountManage": "Account Management",
"deleteAccount": "Delete Account",
"confirmDeleteAccount": "Confirm Deletion",
"inputAboveString": "Please input the characters in the textbox",
"sendDeleteAccount": "Request for account deletion has been sent",
"inputError": "Input error. Please try again.",
"yes": "Yes",
"no": "No",
"accountRecover": "Account Recovery",
"isInProtectTime": "This account is still in the Protection Period. Recover the account?",
"ProtectTimeCountDown": "Countdown of Protection Period",
"enterWayTitle": {
  "facebook": "Hi there, we noticed 2 of your accounts have player data associated with them, please choose the one you'd like to continue.",
  "vkontakte": "Hi there, we noticed 2 of your accounts have player data associated with them, please choose the one you'd like to continue."
},
"enterWaySocial": {
  "facebook": "Authorize and sign in with my Facebook account",
  "vkontakte": "Authorize and sign in with my VK account"
},
"enterWayDeviceID": "Sign in with my Device ID instead",
"facebookAuth": "Facebook login authorization failed",
"bindfacebook": "This Facebook account has linked to existing character progress already, please try with a new one.",
"bindapple": "This Game Center account has linked to existing character progress already, please try with a new one.",
"bindgoogle": "This Google account has linked to existing character progress already, please try with a new one.",
"bindvkontakte": "This VK account has linked to existing character progress already, please try with a new one.",
"bindtwitter": "This Twitter account has linked to existing character progress already, please try with a new one.",
"bindhuawei": "This Huawei account has linked to existing character progress already, please try with a new one.",
"googleLoginFail": "Google login failed",
"gameCenterLoginFail": "Game Center login failed"
})json";
}

}  // namespace ost::sdks::language
