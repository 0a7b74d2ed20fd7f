#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/task.h"
#include "platform/services/ad_networks.h"

namespace quarvel {

// Starts the AdMob SDK behind the privacy gates, and knows the ids of an account. An empty app id switches AdMob off.
class QORAdmobInitExt : public Trackable {
 public:
  virtual ~QORAdmobInitExt() = default;
  virtual std::string GetDebugInitName() const = 0;
  virtual std::string GetAPPID() const = 0;
  virtual std::string GetBanner() const = 0;
  virtual std::string GetReward() const = 0;

  Task<> AdmobInit();
  // Ads may be requested: shortly after the SDK has answered, or after some seconds whatever it does.
  bool IsInitSuccess() const { return IsAdmobInitSuccess || IsInitSec5; }

 private:
  void InitializeGoogleMobileAds();

  bool IsAdmobInitSuccess = false;
  bool IsInitSec5 = false;
};

// The account named in the settings.
class QORAdmobInit : public QORAdmobInitExt {
 public:
  std::string GetDebugInitName() const override { return "本番"; }  // "Production".
  std::string GetAPPID() const override;
  std::string GetBanner() const override;
  std::string GetReward() const override;
};

// Starts AdMob and from then on keeps a video in stock and the banner up, with the interface clear of it.
class AdmobInitManaV2 : public Component {
 public:
  void Init();

  // Null before Init. To ask before the SDK is ready is an error.
  static const QORAdmobInitExt* GetQORAdmobID();
  static platform::AdmobSdk::Request CreateAdRequest() { return {.keywords = {"game"}}; }

 private:
  void update() override;

  static inline std::unique_ptr<QORAdmobInitExt> _QORAdmobInitExt;
  float tempBannerMaxH = 0;  // the height that the interface was last told of
};

}  // namespace quarvel
