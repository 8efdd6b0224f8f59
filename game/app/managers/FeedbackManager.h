// Sends player feedback to the maker's feedback endpoint. The request framework comes with a later
// part of the build: until then nothing is sent and feedback waiting from an earlier run stays kept.
#pragma once

#include <string>

namespace Selkan::GameOps {

class IMainAppService;

// Created by the host with the build's feedback endpoint.
class FeedbackManager {
 public:
  FeedbackManager(std::string endPoint, IMainAppService* appService)
      : feedbackEndPoint(std::move(endPoint)), _appService(appService) {}

  // Sends one feedback (nothing is sent in this build).
  void PostFeedback(const std::string& /*email*/, const std::string& /*message*/, int /*rating*/,
                    const std::string& /*version*/) {}
  // The endpoint feedback goes to.
  const std::string& EndPoint() const { return feedbackEndPoint; }

 private:
  std::string feedbackEndPoint;
  IMainAppService* _appService;
};

}  // namespace Selkan::GameOps
