%% The programs of Programs.zt, as one would write them in Erlang.
-module(programs_in_erlang).
-export([nfib/1, count/2, sum_of_doubles/1]).

nfib(N) when N < 2 -> 1;
nfib(N) -> nfib(N - 1) + nfib(N - 2) + 1.

count(0, Total) -> Total;
count(N, Total) -> count(N - 1, Total + 1).

sum_of_doubles(List) -> lists:foldl(fun(X, Sum) -> Sum + X end, 0, lists:map(fun(X) -> X * 2 end, List)).
