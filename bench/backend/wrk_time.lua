-- wrk: the server time for the player whose ticket is in $TICKET (ticket check, no board).
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.headers["Authorization"] = "Bearer " .. os.getenv("TICKET")
wrk.body = '{}'
