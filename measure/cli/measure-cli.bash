# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for measure-cli: its options, and measure names, quantity
# names and prefixes as their options' values. Measure names hold blanks, commas
# and brackets; they are completed quoted, as the word being completed is:
# "час, мин<Tab> stays in double quotes, час,\ мин<Tab> gets backslashes.

# The word without its quoting, for comparing with names: sets
# _measure_cli_style to ', " or \ and _measure_cli_text to the bare text.
_measure_cli_unquote() {
  local word=$1
  case $word in
    \'*) _measure_cli_style="'" _measure_cli_text=${word#\'} ;;
    \"*) _measure_cli_style='"' _measure_cli_text=${word#\"} ;;
    *)
      _measure_cli_style='\'
      _measure_cli_text=
      local i c
      for ((i = 0; i < ${#word}; i++)); do
        c=${word:i:1}
        if [[ $c == \\ ]]; then
          ((i++))
          c=${word:i:1}
        fi
        _measure_cli_text+=$c
      done
      ;;
  esac
}

# A candidate as it goes on the command line in the current quoting style.
_measure_cli_quote() {
  local text=$1
  case $_measure_cli_style in
    "'") printf '%s' "${text//\'/\'\\\'\'}" ;; # readline closes the quote
    '"') text=${text//\\/\\\\} text=${text//\"/\\\"} text=${text//\$/\\\$} text=${text//\`/\\\`}
      printf '%s' "$text" ;;
    *)
      local i c out= special=$' \t\'"\\$`!*?[](){}<>|&;#~'
      for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        [[ $special == *"$c"* ]] && out+=\\
        out+=$c
      done
      printf '%s' "$out"
      ;;
  esac
}

# Fills COMPREPLY (so never at the end of a pipe) with the lines of standard input that start with the bare
# text of the current word, quoted as that word is.
_measure_cli_offer() {
  local line
  COMPREPLY=()
  while IFS= read -r line; do
    [[ -n $line && $line == "$_measure_cli_text"* ]] && COMPREPLY+=("$(_measure_cli_quote "$line")")
  done
}

# Names of a column of measure-cli --list, blanks normalized, each once.
_measure_cli_column() {
  local program=${COMP_WORDS[0]:-measure-cli}
  [[ $program == */* || $program == measure-cli ]] || program=measure-cli
  "$program" --list 2>/dev/null | LC_ALL=C awk -F '\t' -v column="$1" 'NR > 1 {
      name = $column; gsub(/[ \t]+/, " ", name); sub(/^ /, "", name); sub(/ $/, "", name)
      if (name != "" && !(name in seen)) { seen[name] = 1; print name }
    }'
}

_measure_cli() {
  local cword=$COMP_CWORD
  local cur=${COMP_WORDS[cword]}
  local prev=${COMP_WORDS[cword - 1]}
  # --opt=value: bash splits it into --opt, = and value.
  if [[ $cur == = ]]; then
    prev=${COMP_WORDS[cword - 1]} cur=
  elif [[ $prev == = ]] && ((cword >= 2)); then
    prev=${COMP_WORDS[cword - 2]}
  fi
  _measure_cli_unquote "$cur"

  case $prev in
    --digits)
      _measure_cli_offer < <(printf '%s\n' 1 2 3 4 5 6 7 8 9 10)
      return ;;
    --from-prefix | --to-prefix)
      _measure_cli_offer < <(printf '%s\n' Экса Пета Тера Гига Мега кило гекто дека деци санти милли микро нано \
        пико фемто атто Э П Т Г М к г да д с м мк н п ф а)
      return ;;
    --quantity)
      _measure_cli_offer < <(_measure_cli_column 1)
      return ;;
    --null-levels) COMPREPLY=(); return ;;
    --batch)
      local IFS=$'\n'
      COMPREPLY=($(compgen -f -- "$cur"))
      return ;;
  esac

  if [[ $cur == -* && $cur != -[0-9.,]* ]]; then
    _measure_cli_offer < <(printf '%s\n' --digits --auto-prefix --no-auto-prefix --from-prefix --to-prefix \
      --null-levels --quantity --all --batch --json --list --systems --help --version)
    return
  fi

  # Which positional argument is being completed: VALUE first, then names.
  local i word positional=0 skip=0
  for ((i = 1; i < cword; i++)); do
    word=${COMP_WORDS[i]}
    if ((skip > 0)); then
      ((skip--))
      continue
    fi
    case $word in
      --digits | --from-prefix | --to-prefix | --quantity | --null-levels)
        # its values, or "=" and the one word after it
        if [[ ${COMP_WORDS[i + 1]} == = ]]; then
          skip=2
        elif [[ $word == --null-levels ]]; then
          skip=2
        else
          skip=1
        fi
        ;;
      -[0-9.,]*) ((positional++)) ;;
      -*) ;;
      *) ((positional++)) ;;
    esac
  done
  if ((positional == 0)); then
    COMPREPLY=()
    return
  fi
  _measure_cli_offer < <(_measure_cli_column 3)
}

complete -F _measure_cli measure-cli
