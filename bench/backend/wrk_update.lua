-- wrk: statistic updates; wrk thread i (one connection each) plays as the i-th
-- "ticket:seeded value" of $TICKETS and beats its own best on every request, so every request
-- is a durable write.
local players = {}
for t in string.gmatch(os.getenv("TICKETS"), "%S+") do players[#players + 1] = t end
local next_thread = 1

function setup(thread)
  local ticket, start = string.match(players[next_thread], "([^:]+):(-?%d+)")
  thread:set("ticket", ticket)
  thread:set("start", tonumber(start))
  next_thread = next_thread + 1
end

function init(args)
  value = start
end

function request()
  value = value + 1
  return wrk.format("POST", nil, {
    ["Content-Type"] = "application/json",
    ["Authorization"] = "Bearer " .. ticket,
  }, '{"statistics":[{"statisticName":"TimedClimbFixed","value":' .. value .. '}]}')
end
