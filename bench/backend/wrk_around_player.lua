-- wrk: the game's around-player page (7 rows) for the player whose ticket is in $TICKET.
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.headers["Authorization"] = "Bearer " .. os.getenv("TICKET")
wrk.body = '{"statisticName":"TimedClimbFixed","maxResults":7}'
