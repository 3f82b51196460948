-- wrk: the top 10 of today's timed board, for the player whose ticket is in $TICKET.
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.headers["Authorization"] = "Bearer " .. os.getenv("TICKET")
wrk.body = '{"statisticName":"TimedClimbFixed","startPosition":0,"maxResults":10}'
