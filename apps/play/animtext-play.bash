# bash completion for animtext-play                                     -*- shell-script -*-
#
# Installed as "animtext-play" in bash-completion's completions directory. The item options are
# animtext-render's, completed by its completion when it is installed beside this one.

_animtext_play_options='--send --window --sign --wiring --serpentine --start-corner --panels
    --color-order --pixels-per-universe --gamma --brightness --max-current --ma-per-channel
    --max-fps --time-scale --stop-frame --priority --source-name --watch --config --sign-file
    --schedule --check-schedule'

_animtext_play()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    case $prev in
    --send)
        COMPREPLY=($(compgen -W 'ddp:// e131:// e131://multicast/ artnet://' -- "$cur"))
        compopt -o nospace 2>/dev/null
        return
        ;;
    --sign)
        local dir=${XDG_CONFIG_HOME:-$HOME/.config}/AnimationText/signs name names=
        for name in "$dir"/*.json; do
            [[ -e $name ]] && name=${name##*/} && names+=" ${name%.json}"
        done
        COMPREPLY=($(compgen -W "$names" -- "$cur"))
        return
        ;;
    --config | --sign-file | --schedule | --check-schedule)
        COMPREPLY=($(compgen -f -- "$cur"))
        compopt -o filenames 2>/dev/null
        return
        ;;
    --wiring)
        COMPREPLY=($(compgen -W 'rows columns' -- "$cur"))
        return
        ;;
    --start-corner)
        COMPREPLY=($(compgen -W 'top-left top-right bottom-left bottom-right' -- "$cur"))
        return
        ;;
    --color-order)
        COMPREPLY=($(compgen -W 'RGB RBG GRB GBR BRG BGR' -- "$cur"))
        return
        ;;
    --stop-frame)
        COMPREPLY=($(compgen -W 'black last' -- "$cur"))
        return
        ;;
    --panels | --pixels-per-universe | --gamma | --brightness | --max-current | --ma-per-channel | \
        --max-fps | --time-scale | --priority | --source-name)
        return
        ;;
    esac
    # The rest is animtext-render's: its completion, when it can be found, with the player's own
    # options added.
    if ! declare -F _animtext_render >/dev/null; then
        local file
        for file in "${BASH_SOURCE[0]%/*}/animtext-render" "${BASH_SOURCE[0]%/*}/animtext-render.bash" \
            "${BASH_SOURCE[0]%/*}/../render/animtext-render.bash"; do
            [[ -f $file ]] && source "$file" && break
        done
    fi
    if declare -F _animtext_render >/dev/null; then
        # The renderer's completion asks the program for names: animtext-render, beside the player.
        local words=("${COMP_WORDS[@]}")
        COMP_WORDS[0]=${COMP_WORDS[0]%animtext-play}animtext-render
        _animtext_render
        COMP_WORDS=("${words[@]}")
        local IFS=$' \n' keep=() word
        for word in "${COMPREPLY[@]}"; do
            case $word in
            -o | --out | --frames | --zoom | --led-look | --save-program | --export | --print-duration | \
                --list-effects | --list-neon) ;;
            *) keep+=("$word") ;;
            esac
        done
        COMPREPLY=("${keep[@]}")
    fi
    if [[ $cur == -* ]]; then
        local IFS=$' \n'
        COMPREPLY+=($(compgen -W "$_animtext_play_options" -- "$cur"))
    fi
}
complete -F _animtext_play animtext-play
