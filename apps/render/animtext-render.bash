# bash completion for animtext-render                                   -*- shell-script -*-
#
# Installed as "animtext-render" in bash-completion's completions directory; source it by hand
# elsewhere. Options come from the list below (a suite checks it against --help); the names of
# effects, motions and neon backgrounds come from the program itself, in English, as lower-case
# words joined by hyphens, which --effect, --continuous and --neon take as they are.

_animtext_render_options='-t --text --html -f --font --font-size -b --bold -i --italic -u --underline
    -c --color --interval -e --effect --continuous --speed --hold --times --align --gradient --picture
    --plain --hollow --stroke --shadow -n --neon --no-neon -a --area -o --out --frames --seconds --zoom --led-look
    --gif-size
    -p --program --save-program --export --print-duration --list-effects --list-neon -q --quiet
    -v --verbose --lang -h --help'

# The names of one list of "$1 --lang en --list-effects" or "--list-neon": $2 is the list's
# number (1 the entrance effects, 2 the continuous motions). Each line is a number, two spaces,
# the name and, after two spaces, its description.
_animtext_render_names()
{
    local program=$1 list=$2 which=$3
    "$program" --lang en "$list" 2>/dev/null | awk -v which="$which" '
        /:$/ { ++section; next }
        section == which {
            sub(/^ *[0-9]+  /, "")
            sub(/  .*$/, "")
            name = tolower($0)
            gsub(/[^a-z0-9]+/, "-", name)
            gsub(/^-|-$/, "", name)
            print name
        }'
}

_animtext_render()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "--out=fi" reaches us as "--out", "=", "fi".
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    local program=${COMP_WORDS[0]}
    program=${program/#\~/$HOME}
    COMPREPLY=()

    local IFS=$'\n'
    case $prev in
    -e | --effect)
        COMPREPLY=($(compgen -W "$(_animtext_render_names "$program" --list-effects 1)" -- "$cur"))
        return
        ;;
    --continuous)
        COMPREPLY=($(compgen -W "$(_animtext_render_names "$program" --list-effects 2)" -- "$cur"))
        return
        ;;
    -n | --neon)
        COMPREPLY=($(compgen -W "off"$'\n'"$(_animtext_render_names "$program" --list-neon 1)" -- "$cur"))
        return
        ;;
    --speed)
        COMPREPLY=($(compgen -W $'1/5\n1/4\n1/3\n1/2\n1\n2\n3\n4\n5' -- "$cur"))
        return
        ;;
    --gif-size)
        COMPREPLY=($(compgen -W $'normal\nsmall' -- "$cur"))
        return
        ;;
    --align)
        COMPREPLY=($(compgen -W 'left center right' -- "$cur"))
        return
        ;;
    --gradient)
        COMPREPLY=($(compgen -W $'linear\ncircular\nverbatim' -- "$cur"))
        return
        ;;
    --shadow)
        COMPREPLY=($(compgen -W $'parallel-projection\nahead-shadow\nback-shadow\nstereo-effect\nreflection' \
            -- "$cur"))
        return
        ;;
    --lang)
        local languages
        # The usage text lists them on the line after the option.
        languages=$("$program" --lang en --help 2>/dev/null | sed -n '/--lang CODE/{n;p;q}' |
            tr -d ' ' | tr ',' '\n')
        COMPREPLY=($(compgen -W "$languages" -- "$cur"))
        return
        ;;
    -f | --font)
        local family
        while IFS= read -r family; do
            [[ $family == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$family")")
        done < <(fc-list : family 2>/dev/null | cut -d, -f1 | sort -u)
        return
        ;;
    --picture)
        # The built-in pictures 1 to 4, or an image file.
        COMPREPLY=($(compgen -W $'1\n2\n3\n4' -- "$cur") $(compgen -f -- "$cur"))
        compopt -o filenames 2>/dev/null
        return
        ;;
    -o | --out | -p | --program | --save-program)
        COMPREPLY=($(compgen -f -- "$cur"))
        compopt -o filenames 2>/dev/null
        return
        ;;
    --export)
        COMPREPLY=($(compgen -d -- "$cur"))
        compopt -o filenames 2>/dev/null
        return
        ;;
    -t | --text | --html | --font-size | -c | --color | --stroke | --interval | --hold | --times | -a | --area | \
        --frames | --seconds | --zoom)
        # A value of the user's own.
        return
        ;;
    esac

    if [[ $cur == -* ]]; then
        IFS=$' \n'
        COMPREPLY=($(compgen -W "$_animtext_render_options" -- "$cur"))
    fi
}
complete -F _animtext_render animtext-render
