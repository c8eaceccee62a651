%% Times each program of Programs.zt beside the same in Erlang, in this one VM, and prints a Markdown table.
-module(compare).
-export([main/0]).

-define(RUNS, 3).

main() ->
    Integers = lists:seq(1, 1000000),
    NfibErlang = fun() -> programs_in_erlang:nfib(30) end,
    CountErlang = fun() -> programs_in_erlang:count(10000000, 0) end,
    Rows = [{"nfib 30", fun() -> 'Programs':nfib(30) end, NfibErlang},
            {"... with arithmetic by foreign import", fun() -> 'Programs':nfibForeign(30) end, NfibErlang},
            {"counting 10,000,000 steps", fun() -> 'Programs':count(10000000, 0) end, CountErlang},
            {"... with the instances' maps passed down",
             fun() -> 'Programs':countThroughConstraint(10000000, 0) end, CountErlang},
            {"... with arithmetic by foreign import",
             fun() -> 'Programs':countForeign(10000000, 0) end, CountErlang},
            {"`map` then `foldl` over 1,000,000 integers",
             fun() -> 'Programs':sumOfDoubles(Integers) end,
             fun() -> programs_in_erlang:sum_of_doubles(Integers) end}],
    line("Program", "Zemtal", "Erlang", "Ratio"),
    io:format("|~s|~s:|~s:|~s:|~n", [lists:duplicate(N, $-) || N <- [46, 10, 10, 6]]),
    lists:foreach(fun row/1, Rows),
    halt(0).

row({Name, Zemtal, Erlang}) ->
    case Zemtal() =:= Erlang() of
        true ->
            Ours = least(Zemtal),
            Theirs = least(Erlang),
            line(Name, milliseconds(Ours), milliseconds(Theirs), integer_to_list(round(Ours / Theirs)));
        false ->
            io:format(standard_error, "compare: ~s gives another result in Erlang~n", [Name]),
            halt(1)
    end.

line(Name, Ours, Theirs, Ratio) ->
    io:format("| ~-44s | ~s | ~s | ~s |~n",
              [Name, string:pad(Ours, 9, leading), string:pad(Theirs, 9, leading), string:pad(Ratio, 5, leading)]).

milliseconds(Time) -> io_lib:format("~.1f ms", [Time]).

%% The least time of a few runs, after the run in `row` has loaded and warmed everything.
least(Program) ->
    lists:min([element(1, timer:tc(Program)) / 1000 || _ <- lists:seq(1, ?RUNS)]).
