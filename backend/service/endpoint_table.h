// The backend's endpoints, listed once: each row names the URL path, the service method (whose
// signature gives the request and answer types, and whether it is a write) and the limits the
// request counts against. The HTTP server routes by it, both client transports send by it, and
// every request enters the service through Handle, which applies the row's limits.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "backend/service/backend_service.h"

namespace handhold::backend {

// A URL path as a template argument.
template <std::size_t N>
struct EndpointPath {
  constexpr EndpointPath(const char (&text)[N]) { std::copy_n(text, N, chars); }
  constexpr std::string_view View() const { return {chars, N - 1}; }
  char chars[N];
};

template <typename Method>
struct EndpointMethod;

// Where a request's work may run: a read answered from memory runs where it arrived (the HTTP
// server's network thread); a write is a plan whose commit the service waits for or answers from.
enum class Work { Read, Write };

template <typename Req, typename Ans>
struct EndpointMethod<Result<Ans> (BackendService::*)(const Caller&, const Req&)> {
  using Request = Req;
  using Answer = Ans;
  static constexpr Work kWork = Work::Read;
};

template <typename Req, typename Ans>
struct EndpointMethod<PlannedWrite<Ans> (BackendService::*)(const Caller&, const Req&)> {
  using Request = Req;
  using Answer = Ans;
  static constexpr Work kWork = Work::Write;
};

template <EndpointPath Path, auto Method, RateClass Rate>
struct Endpoint {
  using Request = typename EndpointMethod<decltype(Method)>::Request;
  using Answer = typename EndpointMethod<decltype(Method)>::Answer;
  static constexpr std::string_view kPath = Path.View();
  static constexpr auto kMethod = Method;
  static constexpr RateClass kRate = Rate;
  // A write endpoint's method returns its plan, a read's its answer.
  static constexpr Work kWork = EndpointMethod<decltype(Method)>::kWork;
};

template <typename... Rows>
struct EndpointList {
  // Every request type belongs to one endpoint, so a request names its endpoint.
  using AnyRequest = std::variant<typename Rows::Request...>;
  // Answers by endpoint index (two endpoints may share an answer type).
  using AnyResult = std::variant<Result<typename Rows::Answer>...>;

  template <typename Request>
  static constexpr std::size_t IndexOf() {
    constexpr bool matches[] = {std::is_same_v<Request, typename Rows::Request>...};
    std::size_t index = 0;
    while (!matches[index]) ++index;
    return index;
  }
  template <typename Request>
  using For = std::tuple_element_t<IndexOf<Request>(), std::tuple<Rows...>>;

  // Calls visit.template operator()<Row>() for every row, in order.
  template <typename Visit>
  static void ForEach(Visit&& visit) {
    (visit.template operator()<Rows>(), ...);
  }
};

using Endpoints = EndpointList<
    Endpoint<"/v1/login", &BackendService::LoginWithCustomId, RateClass::Login>,
    Endpoint<"/v1/time", &BackendService::GetServerTime, RateClass::Request>,
    Endpoint<"/v1/statistics/update", &BackendService::UpdatePlayerStatistics,
             RateClass::StatisticUpdate>,
    Endpoint<"/v1/leaderboard", &BackendService::GetLeaderboard, RateClass::Request>,
    Endpoint<"/v1/leaderboard/around-player", &BackendService::GetLeaderboardAroundPlayer,
             RateClass::Request>,
    Endpoint<"/v1/display-name", &BackendService::UpdateUserTitleDisplayName, RateClass::Request>,
    Endpoint<"/v1/function", &BackendService::ExecuteFunction, RateClass::Request>,
    Endpoint<"/v1/ghost", &BackendService::GetGhost, RateClass::Request>>;

template <typename Request>
using EndpointFor = Endpoints::For<Request>;
template <typename Request>
using AnswerOf = typename EndpointFor<Request>::Answer;

template <typename Request>
auto BackendService::Handle(const RequestOrigin& origin, const Request& request) {
  using Row = EndpointFor<Request>;
  using Answer = Result<typename Row::Answer>;
  if constexpr (Row::kWork == Work::Write) {
    // A write is HandleThen's, waited for.
    std::promise<Answer> answered;
    std::future<Answer> answer = answered.get_future();
    HandleThen(origin, request, [&answered](Answer made) { answered.set_value(std::move(made)); });
    return answer.get();
  } else {
    Admission admission(*this);
    if (auto failure = Admit(origin, Row::kRate, admission)) return Answer(*failure);
    try {
      return (this->*Row::kMethod)(admission.caller, request);
    } catch (const std::exception& error) {
      return Answer(FailureOf(error));
    }
  }
}

template <typename Request, typename Reply>
void BackendService::HandleThen(const RequestOrigin& origin, const Request& request, Reply reply) {
  using Row = EndpointFor<Request>;
  using Answer = Result<typename Row::Answer>;
  if constexpr (Row::kWork == Work::Read) {
    reply(Handle(origin, request));
  } else {
    // Held until the commit is known: the in-flight count and concurrency slots stay taken.
    auto admission = std::make_shared<Admission>(*this);
    if (auto failure = Admit(origin, Row::kRate, *admission)) return reply(Answer(*failure));
    std::optional<PlannedWrite<typename Row::Answer>> plan;
    try {
      plan.emplace((this->*Row::kMethod)(admission->caller, request));
    } catch (const std::exception& error) {
      return reply(Answer(FailureOf(error)));
    }
    if (plan->settled) return reply(std::move(*plan->settled));
    commits->Submit(std::move(plan->prepare), std::move(plan->apply),
                    [admission = std::move(admission), answer = std::move(plan->answer),
                     reply = std::move(reply)](std::optional<BackendFailure> failure) mutable {
                      std::optional<Answer> result;
                      try {
                        result.emplace(failure ? Answer(std::move(*failure)) : Answer(answer()));
                      } catch (const std::exception& error) {
                        result.emplace(FailureOf(error));
                      }
                      // Given back before the client hears, so its next request is not refused.
                      admission.reset();
                      reply(std::move(*result));
                    });
  }
}

}  // namespace handhold::backend
