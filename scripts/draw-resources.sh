#!/bin/sh
# Draws the entry window's picture (resources/hotel.jpg, 800 x 382) and the
# program's icon, a front-desk bell (resources/frontdesk-64.png and -256.png),
# with ImageMagick. Run from anywhere; it overwrites the three files.
set -eu
out="$(cd "$(dirname "$0")/../resources" && pwd)"

# The hotel's windows: six on the upper floor, each with a flower box, and
# four on the ground floor, leaving the middle to the door. Each has a white
# frame, a cross bar and a gleam on its upper-left pane.
windows() {
    for top in 182 246; do
        for left in 246 296 346 426 476 526; do
            if [ "$top" = 246 ] && { [ "$left" = 346 ] || [ "$left" = 426 ]; }; then
                continue
            fi
            right=$((left + 30)); bottom=$((top + 38))
            echo "fill '#ffffff' rectangle $((left - 3)),$((top - 3)) $((right + 3)),$((bottom + 3))"
            echo "fill '#8fc3e6' rectangle $left,$top $right,$bottom"
            echo "fill '#c8e4f6' polygon $left,$top $((left + 14)),$top $left,$((top + 18))"
            echo "stroke '#ffffff' stroke-width 2 line $((left + 15)),$top $((left + 15)),$bottom"
            echo "line $left,$((top + 19)) $right,$((top + 19)) stroke none"
            if [ "$top" = 182 ]; then
                echo "fill '#7a4a2a' rectangle $((left - 4)),$((bottom + 4)) $((right + 4)),$((bottom + 10))"
                echo "fill '#e8505b' circle $((left + 6)),$((bottom + 3)) $((left + 9)),$((bottom + 3))"
                echo "fill '#f7c948' circle $((left + 15)),$((bottom + 2)) $((left + 18)),$((bottom + 2))"
                echo "fill '#e8505b' circle $((left + 24)),$((bottom + 3)) $((left + 27)),$((bottom + 3))"
            fi
        done
    done
}

backdrop=$(cat <<EOF
fill '#fff3b0' circle 690,66 690,104
fill '#ffe27a' circle 690,66 690,96
fill '#ffffffd8' ellipse 150,70 46,16 0,360 ellipse 190,60 38,20 0,360 ellipse 228,72 40,14 0,360
fill '#ffffffc0' ellipse 470,44 34,11 0,360 ellipse 502,38 28,14 0,360 ellipse 532,46 30,10 0,360
fill '#9cc98a' ellipse 90,300 260,70 0,360 ellipse 720,305 240,60 0,360
fill '#86b874' ellipse 420,312 300,48 0,360
EOF
)
scene=$(cat <<EOF
fill '#d8c9a8' polygon 372,306 428,306 470,382 330,382
fill '#c4b28c' rectangle 364,300 436,310
fill '#e6d2b0' rectangle 214,128 586,130
fill '#f4e6c8' rectangle 220,130 580,304
fill '#e3d0ad' rectangle 220,296 580,304
fill '#a8402f' polygon 198,132 602,132 566,92 234,92
fill '#8c3326' polygon 198,132 602,132 602,138 198,138
fill '#b5493a' polygon 340,92 400,58 460,92
fill '#2f5d50' roundrectangle 328,138 472,176 4,4
stroke '#d9b44a' stroke-width 2 fill none roundrectangle 331,141 469,173 3,3 stroke none
$(windows)
fill '#c23b3b' polygon 362,236 438,236 446,252 354,252
fill '#ffffff' rectangle 374,252 426,304
fill '#7a4a2a' rectangle 378,256 422,304
fill '#9fcbe8' rectangle 383,262 397,290 rectangle 403,262 417,290
fill '#e0b040' circle 399,284 401,284
fill '#2f6b2f' ellipse 250,300 26,12 0,360 ellipse 300,302 22,10 0,360 ellipse 500,302 22,10 0,360 ellipse 550,300 26,12 0,360
fill '#3f8a3a' ellipse 244,296 16,8 0,360 ellipse 556,296 16,8 0,360
fill '#6b4226' polygon 112,312 128,312 124,200 116,200
fill '#6b4226' polygon 120,236 98,214 102,210 122,228
fill '#2e7a36' circle 120,170 120,218 circle 86,200 86,232 circle 154,198 154,232
fill '#3d9443' circle 110,160 110,196 circle 140,176 140,206 circle 92,186 92,210
fill '#5aad52' circle 104,150 104,168 circle 132,160 132,174
fill '#2e7a36' circle 700,250 700,292 circle 674,272 674,298
fill '#3d9443' circle 708,240 708,270 circle 684,258 684,278
fill '#6b4226' rectangle 695,286 703,312
EOF
)

convert -size 800x300 gradient:'#4f9ddb'-'#d7ecf8' -extent 800x382 \
    -draw "$backdrop" \
    \( -size 800x82 gradient:'#6fb44e'-'#4c8a36' \) -geometry +0+300 -composite \
    -draw "$scene" \
    -gravity North -fill '#f3d77a' \
    -font Liberation-Sans-Bold -pointsize 9 -annotate +0+143 'H O T E L' \
    -font Liberation-Serif-Bold -pointsize 22 -annotate +0+150 'SERANTI' \
    -type TrueColor -strip -quality 90 "$out/hotel.jpg"

bell=$(cat <<EOF
fill '#00000030' ellipse 128,222 104,14 0,360
fill '#4a3b33' roundrectangle 24,190 232,216 10,10
fill '#6b5a4f' roundrectangle 24,190 232,200 10,10
fill '#c98b1e' path 'M 44,192 A 84,84 0 0 1 212,192 Z'
fill '#e7b23a' path 'M 58,190 A 70,72 0 0 1 198,190 Z'
stroke '#fbe39a' stroke-width 9 fill none path 'M 74,170 A 58,60 0 0 1 118,126' stroke none
fill '#a5701a' rectangle 40,186 216,194
fill '#8a5a14' rectangle 120,86 136,110
fill '#e7b23a' ellipse 128,84 22,10 0,360
fill '#fbe39a' ellipse 122,81 9,4 0,360
EOF
)

convert -size 256x256 xc:none -draw "$bell" -depth 8 -strip "$out/frontdesk-256.png"
convert "$out/frontdesk-256.png" -resize 64x64 -depth 8 -strip "$out/frontdesk-64.png"
