%% Runs the program in each of the given directories, and leaves `value` and `output` there.
%%! +S 1 +sbwt none +sbwtdcpu none +sbwtdio none +fnu

-mode(compile).

main(["--allow-unread-terms" | Directories]) ->
    put(allowed, [{ignored, useless_building}]),
    run_all(Directories);
main(Directories) ->
    put(allowed, []),
    run_all(Directories).

run_all(Directories) ->
    put(loaded, []),
    [run(Directory) || Directory <- Directories].

run(Directory) ->
    In = fun(Name) -> filename:join(Directory, Name) end,
    {ok, Expected} = file:read_file(In("expected")),
    {ok, Paths} = file:read_file(In("modules")),
    {ok, Output} = file:open(In("output"), [write, {encoding, utf8}]),
    Value =
        try
            load_only(string:lexemes(unicode:characters_to_list(Paths), "\n")),
            show(call_main(Output), unicode:characters_to_list(Expected))
        catch
            throw:{rejected, Path, Reason} ->
                {ok, Core} = file:read_file(Path),
                io_lib:format("erlc rejects this: ~tp~n~ts", [Reason, Core])
        end,
    ok = file:close(Output),
    ok = file:write_file(In("value"), unicode:characters_to_binary(Value)).

%% Programs share the library's modules, so each file is compiled only once, and stays loaded while they need it.
load_only(Paths) ->
    Wanted = [compiled(Path) || Path <- Paths],
    Loaded = put(loaded, Wanted),
    [begin code:delete(Module), code:purge(Module) end || {Module, _} <- Loaded -- Wanted],
    [{module, Module} = code:load_binary(Module, "", Beam) || {Module, Beam} <- Wanted -- Loaded].

compiled(Path) ->
    get(Path) =:= undefined andalso put(Path, compile(Path)),
    get(Path).

%% A warning of erlc is a fault too: a user would see it without a position, beside the compiler's own warnings. Only
%% one can be allowed: that of a term that erlc builds and then finds unread, which generated code cannot always mark
%% as its own.
compile(Path) ->
    Options = [from_core, binary, return_errors, return_warnings, no_spawn_compiler_process],
    case compile:file(filename:rootname(Path), Options) of
        {ok, Module, Beam, Warnings} ->
            case [W || {_, Ws} <- Warnings, {_, _, W} <- Ws, not lists:member(W, get(allowed))] of
                [] -> {Module, Beam};
                Left -> throw({rejected, Path, {warnings, Left}})
            end;
        Failure -> throw({rejected, Path, Failure})
    end.

call_main(Output) ->
    {Process, Monitor} = spawn_monitor(fun() ->
        group_leader(Output, self()),
        process_flag(max_heap_size, #{size => 200000000, error_logger => false}),
        exit({done, try 'Main':main() catch Class:Reason -> {exception, Class, Reason} end})
    end),
    receive
        {'DOWN', Monitor, process, Process, {done, Term}} -> Term;
        {'DOWN', Monitor, process, Process, Reason} -> {exception, exit, Reason}
    after 60000 ->
        exit(Process, kill),
        {exception, exit, never_ends}
    end.

%% Terms are compared as printed, which tells 0.0 from -0.0.
show(Term, Expected) ->
    Exactly = fun(Any) -> lists:flatten(io_lib:format("~w", [Any])) end,
    case Exactly(parse(Expected)) =:= Exactly({ok, Term}) of
        true -> Expected;
        false -> io_lib:format("~0tp", [Term])
    end.

parse(Text) ->
    case erl_scan:string(Text ++ " .") of
        {ok, Tokens, _} -> erl_parse:parse_term(Tokens);
        Failure -> Failure
    end.
