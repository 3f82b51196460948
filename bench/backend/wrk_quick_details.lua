-- wrk: GetQuickLBDetails for the player whose ticket is in $TICKET.
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.headers["Authorization"] = "Bearer " .. os.getenv("TICKET")
wrk.body = '{"functionName":"GetQuickLBDetails","functionParameter":' ..
  '{"RequestedTitleDataKey":"TimedPlayerCountToday","RequestedStatisticName":"TimedClimbFixed",' ..
  '"VersionOffset":0},"generateEvent":true}'
